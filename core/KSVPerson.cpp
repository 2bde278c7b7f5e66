/*
 * Builds persons and portrait credits by moving the passed strings into the fields, and renders
 * both as log text. A person's text embeds the portrait's text, so changing the portrait's format
 * also changes the person lines.
 */
#include "core/KSVPerson.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Kestrova {

namespace {

// Booleans read as C#-style words in the log texts.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

KSVPerson::KSVImage::KSVImage(std::string imageName, std::string author, std::string sourceLink,
                              std::string licenseName, std::string licenseLink,
                              std::string licenseBasis)
    : imageName(std::move(imageName)),
      author(std::move(author)),
      sourceLink(std::move(sourceLink)),
      licenseName(std::move(licenseName)),
      licenseLink(std::move(licenseLink)),
      licenseBasis(std::move(licenseBasis)) {}

std::string KSVPerson::KSVImage::ToString() const {
    // The text ends in its own separator, so inside a person's text two follow each other:
    // "licenseLink: x, , website: ". licenseBasis is not printed.
    return "imageName: " + imageName + ", " + "author: " + author + ", " +
           "sourceLink: " + sourceLink + ", " + "licenseName: " + licenseName + ", " +
           "licenseLink: " + licenseLink + ", ";
}

KSVPerson::KSVPerson(std::int32_t id, std::string name, std::shared_ptr<const KSVImage> image,
                     std::string website, std::string gender, bool isQuestion)
    : id(id),
      name(std::move(name)),
      image(std::move(image)),
      website(std::move(website)),
      gender(std::move(gender)),
      isCorrectAnswer(isQuestion) {}

bool KSVPerson::isMale() const {
    std::string lower = gender;
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, and a non-ASCII byte in a plain char can be negative. "Male" matches; "male " with
    // a trailing space does not.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "male";
}

std::string KSVPerson::ToString() const {
    return "id: " + std::to_string(id) + ", " + "name: " + name + ", " +
           "image: " + (image ? image->ToString() : std::string()) + ", " + "website: " + website +
           ", " + "gender: " + gender + ", " + "isQuestion: " + BoolText(isCorrectAnswer) + " ";
}

}  // namespace Kestrova
