// The published pages: the index of the categories, one page a category
// and the hall's page, each a whole HTML5 document in French.
#pragma once
#include <string>

#include "publish/html.h"
#include "publish/tournament_view.h"

namespace zav::publish {

// "categorie-03.html" for category 3.
std::string CategoryPageName(int number);

std::string IndexPage(const TournamentView& view, const PageOptions& options);
std::string CategoryPage(const CategoryView& category, const PageOptions& options);
std::string HallPage(const TournamentView& view, const PageOptions& options);

}  // namespace zav::publish
