/*
 * Builds a page by appending to the one string an Html object holds. BeginPage must come first and
 * EndPage last, since each writes one half of the enclosing tags; the calls between them fill the
 * body.
 */
#include "publish/html.h"

#include "publish/style_sheet.h"

namespace zav::publish {

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A single pass over the input, so the ampersands of the references added here are not escaped
  // in turn.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

Html& Html::Element(std::string_view tag, std::string_view text, std::string_view attributes) {
  out_ += '<';
  out_ += tag;
  if (!attributes.empty()) {
    out_ += ' ';
    out_ += attributes;
  }
  out_ += '>';
  // Only the text is escaped; the tag and the attributes go in as given.
  Text(text);
  out_ += "</";
  out_ += tag;
  out_ += '>';
  return *this;
}

void BeginPage(Html& h, std::string_view title, const PageOptions& options, std::string_view bodyClass) {
  h.Raw("<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\">\n");
  h.Raw("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
  if (options.refreshSeconds > 0)
    h.Raw("<meta http-equiv=\"refresh\" content=\"" + std::to_string(options.refreshSeconds) + "\">\n");
  h.Element("title", title).Raw("\n<style>\n").Raw(kStyleSheet).Raw("</style>\n</head>\n");
  if (bodyClass.empty()) h.Raw("<body>\n");
  else h.Raw("<body class=\"").Raw(bodyClass).Raw("\">\n");
}

void EndPage(Html& h) {
  h.Raw("<footer>Publié par ZAV (Zavelmatch)</footer>\n</body>\n</html>\n");
}

}  // namespace zav::publish
