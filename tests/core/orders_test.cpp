/*
 * Checks the three comparisons that sorting relies on: by name, by ranking and by pool. Each pair
 * is compared both ways round, because a strict order must answer false twice for equal records; a
 * comparison that said true for equals would break stable sorting.
 */
#include <gtest/gtest.h>

#include "core/orders.h"
#include "core_fixture.h"

namespace zav::core::testing {
namespace {

enum class Expect { kFirst, kEqual, kSecond };

PlayerRecord Named(const char* last, const char* first) {
  PlayerRecord p;
  p.lastName.assign(last);
  p.firstName.assign(first);
  return p;
}

// kEqual matches neither line, so both answers must be false. For the other two values exactly one
// answer must be true.
void ExpectOrder(bool aBefore, bool bBefore, Expect e) {
  EXPECT_EQ(aBefore, e == Expect::kFirst);
  EXPECT_EQ(bBefore, e == Expect::kSecond);
}

// Bytes count as unsigned values. 'É' is 144 and so follows 'Z' at 90; read as a signed char it
// would be -112 and come before every plain letter.
TEST(NameOrder, ComparesCodePage437BytesWithoutCaseFolding) {
  struct Case {
    const char *lastA, *firstA, *lastB, *firstB;
    Expect expect;
  } cases[] = {
      {"DUBOIS", "Jean", "DUPONT", "Anne", Expect::kFirst},      // last name decides
      {"DUPONT", "Zoe", "DURAND", "Anne", Expect::kFirst},       // before the first name
      {"DUPONT", "Anne", "DUPONT", "Jean", Expect::kFirst},      // then the first name
      {"DUPONT", "", "DUPONTEL", "", Expect::kFirst},            // prefix first
      {"DUPONT", "Jean", "DUPONT", "Jeanne", Expect::kFirst},    // also in first names
      {"", "", "A", "", Expect::kFirst},                         // empty text first
      {"Dupont", "", "DUPONT", "", Expect::kSecond},             // capitals before small letters
      {"ZOLA", "", "\x90MILE", "", Expect::kFirst},              // 'É' (144) after 'Z'
      {"LEFEBVRE", "", "LEF\x8AVRE", "", Expect::kFirst},        // 'è' (138) after 'E'
      {"zola", "", "\x82", "", Expect::kFirst},                  // 'é' (130) after 'z'
      {"\x82T\x82", "", "\x90T\x90", "", Expect::kFirst},         // 'é' (130) before 'É' (144)
      {"MARTIN", "Paul", "MARTIN", "Paul", Expect::kEqual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lastA) + " " + c.firstA + " / " + c.lastB + " " + c.firstB);
    const PlayerRecord a = Named(c.lastA, c.firstA);
    const PlayerRecord b = Named(c.lastB, c.firstB);
    ExpectOrder(NameBefore(a, b), NameBefore(b, a), c.expect);
  }
}

// The larger value ranks first, and a later field counts only when the earlier ones are equal. In
// the sixth case points and sets tie at 1 and -2, then -30 beats -300, so the second player leads.
TEST(RankingOrder, PointsThenSetsThenScoreSigned) {
  struct Case {
    std::int16_t a[3], b[3];
    Expect expect;
  } cases[] = {
      {{3, 0, 0}, {2, 9, 99}, Expect::kFirst},      // points before sets and score
      {{2, 1, -50}, {2, 0, 50}, Expect::kFirst},    // sets before score
      {{2, 1, 3}, {2, 1, -3}, Expect::kFirst},      // signed score
      {{0, -1, 0}, {0, -2, 9}, Expect::kFirst},     // signed sets
      {{0, 0, 0}, {-1, 5, 5}, Expect::kFirst},      // signed points
      {{1, -2, -300}, {1, -2, -30}, Expect::kSecond},
      {{1, 2, 3}, {1, 2, 3}, Expect::kEqual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.a[0] << "," << c.a[1] << "," << c.a[2] << " / " << c.b[0] << ","
                                      << c.b[1] << "," << c.b[2]);
    PlayerRecord a, b;
    a.points = c.a[0], a.sets = c.a[1], a.score = c.a[2];
    b.points = c.b[0], b.sets = c.b[1], b.score = c.b[2];
    ExpectOrder(RankingBefore(a, b), RankingBefore(b, a), c.expect);
  }
}

TEST(PoolOrder, SmallerPoolFirstUnsigned) {
  PlayerRecord one, two, high;
  // 40000 does not fit a signed 16-bit number: there it would turn into -25536 and sort before
  // pool 2.
  one.pool = 1, two.pool = 2, high.pool = 40000;
  ExpectOrder(PoolBefore(one, two), PoolBefore(two, one), Expect::kFirst);
  ExpectOrder(PoolBefore(two, high), PoolBefore(high, two), Expect::kFirst);
  // A record compared with itself must not come before itself.
  ExpectOrder(PoolBefore(two, two), PoolBefore(two, two), Expect::kEqual);
}

}  // namespace
}  // namespace zav::core::testing
