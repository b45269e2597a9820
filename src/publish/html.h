// Writing HTML: every text that comes from the tournament goes through
// Text, the one place that escapes; tags and attributes are the pages'
// own constants.
#pragma once
#include <string>
#include <string_view>

namespace zav::publish {

// `text` with &, <, >, " and ' as character references.
std::string EscapeHtml(std::string_view text);

class Html {
 public:
  // Markup written as it stands: only the pages' own constants.
  Html& Raw(std::string_view markup) {
    out_ += markup;
    return *this;
  }
  // Text from the tournament, escaped.
  Html& Text(std::string_view text) {
    out_ += EscapeHtml(text);
    return *this;
  }
  // <tag attributes>text</tag>
  Html& Element(std::string_view tag, std::string_view text, std::string_view attributes = {});

  const std::string& str() const { return out_; }

 private:
  std::string out_;
};

struct PageOptions {
  int refreshSeconds = 0;  // 0: the page does not refresh itself
};

// The page's beginning: doctype, head with its title, the inline style
// sheet and the refresh when asked, and the body's opening with `bodyClass`.
void BeginPage(Html& h, std::string_view title, const PageOptions& options, std::string_view bodyClass = {});
void EndPage(Html& h);

}  // namespace zav::publish
