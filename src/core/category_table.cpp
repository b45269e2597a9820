#include "core/category_table.h"

namespace zav::core {

CategoryRecord CategoryTable[kCategoryCount];

void ClearCategory(CategoryRecord& c) {
  for (PlayerRecord* p = c.firstPlayer; p != nullptr;) {
    PlayerRecord* next = p->next;
    delete p;
    p = next;
  }
  for (MatchRecord* m = c.firstMatch; m != nullptr;) {
    MatchRecord* next = m->next;
    delete m;
    m = next;
  }
  c = CategoryRecord{};
}

void ResetCategoryTable() {
  for (CategoryRecord& c : CategoryTable) ClearCategory(c);
}

}  // namespace zav::core
