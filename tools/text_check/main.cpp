// orvane-text-check PATH...: fails when a window's source hands a widget a text written in the code
// instead of one from the catalogue: a string literal with a letter in it, given straight (or through
// QStringLiteral and its kind) to a setter of shown text (setText, setToolTip, setAccessibleName, …),
// a text widget's constructor, or a message box. Texts without letters ("—", "%1: %2") pass, and so do
// literals inside any other call, such as the catalogue's i18n("…"). A directory is read with the C++
// sources below it. Run by the build on the window's folders of src/.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Calls whose arguments a user sees.
constexpr std::string_view kShownTextCalls[] = {"setText",
                                                "setToolTip",
                                                "setAccessibleName",
                                                "setAccessibleDescription",
                                                "setWindowTitle",
                                                "setPlaceholderText",
                                                "setStatusTip",
                                                "setWhatsThis",
                                                "setTitle",
                                                "setLabelText",
                                                "addAction",
                                                "addItem",
                                                "addItems",
                                                "insertItem",
                                                "setItemText",
                                                "setTabText",
                                                "addTab",
                                                "setSuffix",
                                                "setPrefix",
                                                "setSpecialValueText",
                                                "setHeaderLabels",
                                                "showMessage",
                                                "reportChange",
                                                "QLabel",
                                                "QPushButton",
                                                "QToolButton",
                                                "QCheckBox",
                                                "QRadioButton",
                                                "QAction",
                                                "QGroupBox",
                                                "QMenu",
                                                "QMessageBox::critical",
                                                "QMessageBox::warning",
                                                "QMessageBox::information",
                                                "QMessageBox::question"};

// Calls that only turn a literal into a Qt string: a literal inside them counts as given straight.
constexpr std::string_view kStringWrappers[] = {"QStringLiteral",
                                                "QLatin1String",
                                                "QLatin1StringView",
                                                "QStringView",
                                                "QString",
                                                "QString::fromUtf8",
                                                "QString::fromLatin1",
                                                "QString::fromStdString",
                                                "fromUtf8",
                                                "u8",
                                                "tr",
                                                "QObject::tr"};

template <typename Names>
bool listed(const Names& names, std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool isIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
}

// The source with comments and preprocessor lines blanked out, line breaks kept for line numbers.
std::string withoutComments(const std::string& text) {
  std::string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '"' || out[i] == '\'') {
      const char quote = out[i];
      for (++i; i < out.size() && out[i] != quote && out[i] != '\n'; ++i)
        if (out[i] == '\\') ++i;
    } else if (out.compare(i, 2, "//") == 0 || (out[i] == '#' && (i == 0 || out[i - 1] == '\n'))) {
      for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      for (; i < out.size() && out.compare(i, 2, "*/") != 0; ++i)
        if (out[i] != '\n') out[i] = ' ';
      if (i + 1 < out.size()) out[i] = out[i + 1] = ' ';
    }
  }
  return out;
}

// The identifier (with its "::" qualifiers) that ends just before `end`.
std::string_view identifierBefore(std::string_view text, std::size_t end) {
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n')) --end;
  std::size_t start = end;
  while (start > 0 && isIdentifierChar(text[start - 1])) --start;
  return text.substr(start, end - start);
}

// Whether the UTF-8 text has a letter of a language: Latin (accented too), Greek or Cyrillic. Dashes,
// dots, bullets and other signs are no text to translate.
bool hasLetter(std::string_view literal) {
  for (std::size_t i = 0; i < literal.size(); ++i) {
    const auto byte = static_cast<unsigned char>(literal[i]);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')) return true;
    if ((byte & 0xE0) == 0xC0 && i + 1 < literal.size()) {
      const unsigned point = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(literal[i + 1]) & 0x3Fu);
      if (point >= 0xC0 && point <= 0x52F && point != 0xD7 && point != 0xF7) return true;
    }
  }
  return false;
}

struct Finding {
  std::size_t line;
  std::string call;
  std::string literal;
};

// The text of the literal whose opening quote is at `i`; adjacent literals are one text ("Split over "
// "two lines"). Leaves `i` at the last closing quote.
std::string literalAt(std::string_view text, std::size_t& i) {
  std::string literal;
  for (;;) {
    const std::size_t from = i + 1;
    for (++i; i < text.size() && text[i] != '"'; ++i)
      if (text[i] == '\\') ++i;
    literal.append(text.substr(from, i - from));
    std::size_t next = i + 1;
    while (next < text.size() && (text[next] == ' ' || text[next] == '\n')) ++next;
    if (next >= text.size() || text[next] != '"') return literal;
    i = next;
  }
}

// The literals given straight to the call whose "(" is at `open`, up to its ")".
void checkArguments(std::string_view text, std::size_t open, std::string_view call,
                    std::vector<Finding>& found) {
  std::vector<bool> wrapper;  // for each open parenthesis inside the call: whether it is a string wrapper
  for (std::size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') {
      wrapper.push_back(listed(kStringWrappers, identifierBefore(text, i)));
    } else if (c == ')') {
      if (wrapper.empty()) return;
      wrapper.pop_back();
    } else if (c == '\'') {
      for (++i; i < text.size() && text[i] != '\''; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '"') {
      const std::size_t start = i;
      const std::string literal = literalAt(text, i);
      const bool straight = std::all_of(wrapper.begin(), wrapper.end(), [](bool w) { return w; });
      if (straight && hasLetter(literal))
        found.push_back({static_cast<std::size_t>(std::count(text.begin(), text.begin() + start, '\n')) + 1,
                         std::string(call), literal});
    }
  }
}

std::vector<Finding> findings(const std::string& source) {
  const std::string text = withoutComments(source);
  std::vector<Finding> found;
  for (std::size_t i = text.find('('); i != std::string::npos; i = text.find('(', i + 1)) {
    std::string_view call = identifierBefore(text, i);
    // "button->setText(" and "ui::QLabel(" name the same call as "setText(" and "QLabel(".
    const std::size_t qualifier = call.rfind("::");
    const std::string_view bare = qualifier == std::string_view::npos ? call : call.substr(qualifier + 2);
    if (listed(kShownTextCalls, call) || listed(kShownTextCalls, bare)) checkArguments(text, i, call, found);
  }
  return found;
}

// The C++ sources `path` names: itself, or those below it when it is a directory, in a fixed order.
std::vector<std::filesystem::path> sourcesAt(const std::filesystem::path& path) {
  if (!std::filesystem::is_directory(path)) return {path};
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
      sources.push_back(entry.path());
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: orvane-text-check PATH...\n";
    return 2;
  }
  int faults = 0;
  for (int i = 1; i < argc; ++i) {
    for (const std::filesystem::path& file : sourcesAt(argv[i])) {
      std::ifstream in(file, std::ios::binary);
      if (!in) {
        std::cerr << file.string() << ": cannot be read\n";
        return 2;
      }
      const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (const Finding& finding : findings(source)) {
        std::cerr << file.string() << ':' << finding.line << ": \"" << finding.literal << "\" is given to "
                  << finding.call << " without the catalogue; write it as i18n(\"…\")\n";
        ++faults;
      }
    }
  }
  return faults == 0 ? 0 : 1;
}
