#pragma once
// A person drawn from the quiz database, with the credits of its portrait.
//
// Ownership: persons are shared, never copied. Every holder - the quiz entry offering the
// person, the solutions pointing at it, the game state's map from answer controls to persons,
// the database's list of all persons - keeps a KSVPersonPtr (std::shared_ptr<const KSVPerson>).
// A person is complete once constructed and nothing changes it afterwards, hence const. The
// copy operations are deleted so an accidental copy does not compile.

#include <cstdint>
#include <memory>
#include <string>

namespace Kestrova {

class KSVPerson {
public:
    // Portrait picture name (no extension) and its credits.
    class KSVImage {
    public:
        KSVImage() = default;
        KSVImage(std::string imageName, std::string author, std::string sourceLink,
                 std::string licenseName, std::string licenseLink, std::string licenseBasis = {});
        KSVImage(const KSVImage&) = delete;
        KSVImage& operator=(const KSVImage&) = delete;

        // Log text: "imageName: .., author: .., sourceLink: .., licenseName: .., licenseLink: .., "
        std::string ToString() const;

        std::string imageName;
        std::string author;
        std::string sourceLink;
        std::string licenseName;
        std::string licenseLink;
        // Why the licence applies when the picture states none, e.g. "painting dated 1776 in
        // the caption" for "Public Domain"; empty for most portraits.
        std::string licenseBasis;
    };

    // The empty person: id -1, empty texts, no image, not correct. Stands for "no answer".
    KSVPerson() = default;
    KSVPerson(std::int32_t id, std::string name, std::shared_ptr<const KSVImage> image,
              std::string website, std::string gender, bool isQuestion);
    KSVPerson(const KSVPerson&) = delete;
    KSVPerson& operator=(const KSVPerson&) = delete;

    // True when gender, lower-cased, is "male".
    bool isMale() const;

    // Log text: "id: .., name: .., image: <image text>, website: .., gender: .., isQuestion: True "
    std::string ToString() const;

    std::int32_t id = -1;
    std::string name;                       // "_" of the stored name already replaced by " "
    std::shared_ptr<const KSVImage> image;  // may be null
    std::string website;                    // encyclopaedia page as stored
    std::string gender;
    bool isCorrectAnswer = false;  // drawn as the answer of its question
};

using KSVPersonPtr = std::shared_ptr<const KSVPerson>;

}  // namespace Kestrova
