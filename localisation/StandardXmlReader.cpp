/*
 * Parses the whole text into a pugixml tree, then walks it depth first. CollectEntries picks the
 * entries, AppendText gathers the text of each, and both recurse through nested elements. The tree
 * is walked before the parse result is checked, so a broken document can yield both entries and a
 * problem.
 */
#include "localisation/StandardXmlReader.h"

#include <pugixml.hpp>

#include <string>

#include "localisation/LanguageText.h"

namespace {

constexpr const char* ENTRY_ELEMENT = "string";

// Text is joined in document order without the tags: a<b>c</b>d gives "acd".
void AppendText(const pugi::xml_node& node, std::string& text) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text.append(child.value());
        } else if (child.type() == pugi::node_element) {
            AppendText(child, text);
        }
    }
}

void CollectEntries(const pugi::xml_node& parent, std::string_view xml,
                    LanguageFileContent& content) {
    for (const pugi::xml_node& node : parent.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(node.name()) == ENTRY_ELEMENT) {
            const pugi::xml_attribute name = node.attribute("name");
            if (name) {
                std::string value;
                AppendText(node, value);
                content.entries.push_back({name.value(), LanguageText::CleanValue(value)});
            } else {
                std::string problem = "entry without a name attribute";
                // pugixml returns a negative offset when it cannot tell the position; the problem
                // is then reported without a line.
                if (const std::ptrdiff_t offset = node.offset_debug(); offset >= 0) {
                    problem += " at line " + std::to_string(LanguageText::LineAt(
                                                 xml, static_cast<std::size_t>(offset)));
                }
                content.problems.push_back(std::move(problem));
            }
        }
        // Descends into entries as well, so a "string" inside another becomes its own entry while
        // its text also counts towards the outer one.
        CollectEntries(node, xml, content);
    }
}

}  // namespace

LanguageFileContent StandardXmlReader::Read(std::string_view xml) {
    LanguageFileContent content;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    // Without any root element the handle is empty and nothing is collected.
    if (const pugi::xml_node root = document.document_element()) {
        CollectEntries(root, xml, content);
    }
    if (!parsed) {
        const auto offset = static_cast<std::size_t>(parsed.offset);
        content.problems.push_back("not well-formed XML at line " +
                                   std::to_string(LanguageText::LineAt(xml, offset)) + ": " +
                                   parsed.description());
    }
    return content;
}
