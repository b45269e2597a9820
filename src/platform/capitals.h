// The capitals of the player's names, in code page 437: what the player
// dialog gives a name as it is typed and after it is edited, and what the
// import of players gives the names it reads, so that both agree.
#pragma once
#include <cstdint>
#include <string>

namespace zav::platform {

// Upper case with the French accents dropped (é -> E) and the others kept
// on their capital (ä -> Ä); every other byte is returned unchanged. The
// field editor folds what is typed in the last name so.
std::uint8_t FoldUpperCase(std::uint8_t c);

// a to z in capitals; every other byte is returned unchanged.
std::uint8_t PlainCapital(std::uint8_t c);

// The whole last name folded, as the dialog's field types it.
void CapitaliseLastName(std::string& text);
// The first name's first character and each one after a hyphen; the
// club's first character. Only a to z change.
void CapitaliseFirstName(std::string& text);
void CapitaliseClub(std::string& text);

}  // namespace zav::platform
