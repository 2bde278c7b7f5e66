/*
 * Scans the XML text once, left to right, with a single cursor. Read hands its result object to
 * Scanner::Run, which checks the prologue and root tag, then lets ReadChildren turn each direct
 * child into an entry. Deeper elements are only balanced by SkipContent, so that the end of the
 * child's value can be found. A syntax error anywhere throws a Fault, which Read turns into a
 * problem line beside the entries already collected.
 */
#include "localisation/SmallXmlReader.h"

#include <optional>
#include <string>
#include <vector>

#include "localisation/LanguageText.h"

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Both views point into the scanned text, so they are valid only while that text lives.
struct Attribute {
    std::string_view name;
    std::string_view value;
};

struct Tag {
    std::string_view name;
    std::vector<Attribute> attributes;
    bool selfClosing = false;
};

// Thrown only inside this file, to unwind the scanner to Read at the first fault.
struct Fault {
    // Byte position in the whole text; Read derives the reported line from it.
    std::size_t offset;
    std::string reason;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Names are ended by delimiters, not checked against XML's own rules, so any other byte, non-ASCII
// ones included, is accepted.
bool IsNameChar(char c) {
    return !IsSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'';
}

// The reading methods share `pos`: each expects it at the start of its construct and leaves it
// just behind. ReadStartTag and ReadEndTag step over their opening characters unchecked, so
// callers must have looked at them first.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    void Run(LanguageFileContent& content) {
        // The byte order mark is not whitespace, so SkipMisc would stop at it and the root check
        // would fail.
        if (text.starts_with(UTF8_BOM)) {
            pos = UTF8_BOM.size();
        }
        SkipMisc();
        if (AtEnd()) {
            throw Fault{pos, "no root element"};
        }
        if (text[pos] != '<') {
            throw Fault{pos, "text before the root element"};
        }
        const Tag root = ReadStartTag();
        // A self-closing root is valid and gives no entries.
        if (!root.selfClosing) {
            ReadChildren(root.name, content);
        }
        SkipMisc();
        if (!AtEnd()) {
            throw Fault{pos, "content after the root element"};
        }
    }

private:
    bool AtEnd() const { return pos >= text.size(); }
    bool LooksAt(std::string_view s) const { return text.substr(pos).starts_with(s); }

    // On failure `pos` has not moved, so the fault points at where the construct opens.
    void SkipPast(std::string_view terminator, const char* what) {
        const auto found = text.find(terminator, pos);
        if (found == std::string_view::npos) {
            throw Fault{pos, std::string("unterminated ") + what};
        }
        pos = found + terminator.size();
    }

    void SkipSpaces() {
        while (!AtEnd() && IsSpace(text[pos])) {
            ++pos;
        }
    }

    // Skips a comment, CDATA section, processing instruction or declaration at pos, if any.
    bool SkipSpecial() {
        // The longer openers must be tested before "<!", which would otherwise claim comments and
        // CDATA sections and end them at their first '>'.
        if (LooksAt("<!--")) {
            SkipPast("-->", "comment");
        } else if (LooksAt("<![CDATA[")) {
            SkipPast("]]>", "CDATA section");
        } else if (LooksAt("<?")) {
            SkipPast("?>", "processing instruction");
        } else if (LooksAt("<!")) {
            SkipPast(">", "declaration");
        } else {
            return false;
        }
        return true;
    }

    // Whitespace, comments and declarations around the root element.
    void SkipMisc() {
        for (;;) {
            SkipSpaces();
            if (AtEnd() || !SkipSpecial()) {
                return;
            }
        }
    }

    std::string_view ReadName() {
        const std::size_t start = pos;
        while (!AtEnd() && IsNameChar(text[pos])) {
            ++pos;
        }
        // Guarantees progress: a stray character such as '/' or '=' where an attribute should
        // start becomes a fault instead of an endless loop in ReadStartTag.
        if (pos == start) {
            throw Fault{start, "missing element or attribute name"};
        }
        return text.substr(start, pos - start);
    }

    // At '<' of a start tag; leaves pos after its '>'.
    Tag ReadStartTag() {
        ++pos;
        Tag tag;
        tag.name = ReadName();
        for (;;) {
            SkipSpaces();
            if (AtEnd()) {
                throw Fault{pos, "unterminated start tag <" + std::string(tag.name) + ">"};
            }
            if (LooksAt("/>")) {
                pos += 2;
                tag.selfClosing = true;
                return tag;
            }
            if (text[pos] == '>') {
                ++pos;
                return tag;
            }
            tag.attributes.push_back(ReadAttribute());
        }
    }

    Attribute ReadAttribute() {
        Attribute attribute;
        attribute.name = ReadName();
        SkipSpaces();
        if (AtEnd() || text[pos] != '=') {
            throw Fault{pos, "attribute " + std::string(attribute.name) + " without a value"};
        }
        ++pos;
        SkipSpaces();
        if (AtEnd() || (text[pos] != '"' && text[pos] != '\'')) {
            throw Fault{pos, "unquoted value of attribute " + std::string(attribute.name)};
        }
        // Only the same quote character closes the value, so "it's" in double quotes keeps its
        // apostrophe.
        const char quote = text[pos++];
        const auto end = text.find(quote, pos);
        if (end == std::string_view::npos) {
            throw Fault{pos, "unterminated value of attribute " + std::string(attribute.name)};
        }
        attribute.value = text.substr(pos, end - pos);
        pos = end + 1;
        return attribute;
    }

    // At "</"; reads the end tag and checks that it closes `expected`.
    void ReadEndTag(std::string_view expected) {
        // Faults point at the start of the end tag, though `pos` has moved on by then.
        const std::size_t start = pos;
        pos += 2;
        const std::string_view name = ReadName();
        SkipSpaces();
        if (AtEnd() || text[pos] != '>') {
            throw Fault{start, "unterminated end tag </" + std::string(name) + ">"};
        }
        ++pos;
        if (name != expected) {
            throw Fault{start, "end tag </" + std::string(name) + "> does not close <" +
                                   std::string(expected) + ">"};
        }
    }

    // Content of an element up to and including its end tag; returns where the end tag begins.
    std::size_t SkipContent(std::string_view elementName) {
        // Names of the elements still open, innermost last. In <a>x<b>y</b></a>, entered behind
        // <a>, it grows to a, b, shrinks to a at </b>, and is empty at </a>, which ends the
        // search.
        std::vector<std::string_view> open{elementName};
        for (;;) {
            const auto next = text.find('<', pos);
            if (next == std::string_view::npos) {
                pos = text.size();
                throw Fault{pos, "element <" + std::string(open.back()) + "> is not closed"};
            }
            pos = next;
            // Skipped as a whole, so tags written inside a comment or CDATA section do not upset
            // the nesting.
            if (SkipSpecial()) {
                continue;
            }
            if (LooksAt("</")) {
                // Taken before ReadEndTag moves `pos`, because the caller's value must stop in
                // front of the end tag.
                const std::size_t endTag = pos;
                ReadEndTag(open.back());
                open.pop_back();
                if (open.empty()) {
                    return endTag;
                }
            } else if (const Tag inner = ReadStartTag(); !inner.selfClosing) {
                open.push_back(inner.name);
            }
        }
    }

    void ReadChildren(std::string_view rootName, LanguageFileContent& content) {
        for (;;) {
            // Text directly between the root's children is passed over silently.
            const auto next = text.find('<', pos);
            if (next == std::string_view::npos) {
                pos = text.size();
                throw Fault{pos, "root element <" + std::string(rootName) + "> is not closed"};
            }
            pos = next;
            if (SkipSpecial()) {
                continue;
            }
            if (LooksAt("</")) {
                ReadEndTag(rootName);
                return;
            }
            // Kept for AddEntry, which may have to report the line where the child began.
            const std::size_t tagStart = pos;
            const Tag child = ReadStartTag();
            std::string_view value;
            if (!child.selfClosing) {
                const std::size_t valueStart = pos;
                // SkipContent moves `pos` behind the end tag, so the start is saved first. For <s
                // name="k">Hi</s> the value is "Hi"; a self-closing child keeps an empty one.
                value = text.substr(valueStart, SkipContent(child.name) - valueStart);
            }
            AddEntry(child, value, tagStart, content);
        }
    }

    // The first attribute called "name" supplies the key. A child without one is recorded as a
    // problem rather than thrown, so reading goes on with the next child.
    void AddEntry(const Tag& child, std::string_view value, std::size_t tagStart,
                  LanguageFileContent& content) const {
        for (const Attribute& attribute : child.attributes) {
            if (attribute.name == "name") {
                content.entries.push_back(
                    {std::string(attribute.value), LanguageText::CleanValue(value)});
                return;
            }
        }
        content.problems.push_back("entry without a name attribute at line " +
                                   std::to_string(LanguageText::LineAt(text, tagStart)));
    }

    std::string_view text;
    std::size_t pos = 0;
};

}  // namespace

LanguageFileContent SmallXmlReader::Read(std::string_view xml) {
    LanguageFileContent content;
    try {
        // `content` is filled by reference, so entries added before a throw survive it.
        Scanner(xml).Run(content);
    } catch (const Fault& fault) {
        content.problems.push_back("not well-formed XML at line " +
                                   std::to_string(LanguageText::LineAt(xml, fault.offset)) + ": " +
                                   fault.reason);
    }
    return content;
}
