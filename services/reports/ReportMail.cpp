/*
 * Builds the text of a mail from the kept reports, adding one line at a time while the whole text
 * stays within a percent-encoded size. Each step measures heading, lines and closing note
 * together, since the counts in the heading and the note change with every report added. A first
 * report that does not fit is shortened instead. The result also says how many reports it used, so
 * that the caller can clear exactly those from the front.
 */
#include "services/reports/ReportMail.h"

#include "engine/platform/Format.h"
#include "engine/platform/PercentEncoding.h"

namespace Kestrova {

namespace {

using engine::Format;
using Person = Dialogs::QuestionReport::Person;

constexpr std::string_view LINE_BREAK = "\r\n";
constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";

// A negative id means no person, and the name is then ignored.
std::string PersonText(const Person& person) {
    return person.id < 0 ? std::string("none") : Format("#{0} {1}", person.id, person.name);
}

std::string_view KindText(KSVQuizEntry::QuizType kind) {
    return kind == KSVQuizEntry::QuizType::CHOOSE_PERSON_BY_IMG ? "portrait by name"
                                                                : "name by portrait";
}

std::string Heading(std::size_t count) {
    return Format("Reported questions ({0}):{1}", count, LINE_BREAK);
}

std::string KeptLine(std::size_t count) {
    if (count == 0) {
        return {};
    }
    return count == 1
               ? Format("1 more report is kept for the next mail.{0}", LINE_BREAK)
               : Format("{0} more reports are kept for the next mail.{1}", count, LINE_BREAK);
}

// An escaped byte becomes three characters, so the ellipsis of 3 bytes can take 9.
std::size_t EncodedSize(std::string_view text) {
    return engine::PercentEncode(text).size();
}

// The longest start of `line` (whole UTF-8 characters) that, with an ellipsis, keeps `frame`
// plus the line within `cap` once encoded.
std::string CutToFit(const std::string& line, std::size_t frameSize, std::size_t cap) {
    std::size_t size = line.size();
    while (size > 0) {
        --size;
        // Bytes of the form 10xxxxxx continue a character. For a line ending in C3 A9, size moves
        // from A9 back to C3 and the cut drops both.
        while (size > 0 && (static_cast<unsigned char>(line[size]) & 0xC0) == 0x80) {
            --size;  // not inside a character
        }
        const std::string cut = line.substr(0, size) + std::string(ELLIPSIS);
        // frameSize is already encoded. The line break counts here because Compose adds it after
        // the cut.
        if (frameSize + EncodedSize(cut) + EncodedSize(LINE_BREAK) <= cap) {
            return cut;
        }
    }
    // Reached for an empty line, or when even the bare ellipsis is too long for the cap.
    return std::string(ELLIPSIS);
}

}  // namespace

std::string ReportMail::Line(const QuestionReportFile::Entry& entry) {
    const Dialogs::QuestionReport& report = entry.report;
    std::string shown;
    for (const Person& person : report.shown) {
        shown += (shown.empty() ? "" : ", ") + PersonText(person);
    }
    return Format("{0}, {1}: {2} asked ({3}); shown {4}; answered {5}", entry.time, report.language,
                  PersonText(report.asked), KindText(report.kind),
                  shown.empty() ? std::string("none") : shown, PersonText(report.answered));
}

ReportMail ReportMail::Compose(const std::vector<QuestionReportFile::Entry>& entries,
                               std::size_t encodedCap) {
    ReportMail mail;
    if (entries.empty()) {
        return mail;
    }
    std::string lines;
    for (const QuestionReportFile::Entry& entry : entries) {
        const std::size_t count = mail.included + 1;
        const std::string line = Line(entry) + std::string(LINE_BREAK);
        // The frame as it would be with this report in: with 3 entries and 1 taken, a heading for
        // 2 and a note for 1.
        const std::string frame = Heading(count) + KeptLine(entries.size() - count);
        if (EncodedSize(frame + lines + line) <= encodedCap) {
            lines += line;
            mail.included = count;
            continue;
        }
        // The cut report counts as included, so it is cleared with its mail.
        if (mail.included == 0) {
            lines = CutToFit(Line(entry), EncodedSize(frame), encodedCap) + std::string(LINE_BREAK);
            mail.included = 1;
        }
        // A later, shorter report is not tried: the included ones must be an unbroken run from the
        // first.
        break;
    }
    // The last frame may be that of a refused report, so both counts are written anew.
    mail.text = Heading(mail.included) + lines + KeptLine(entries.size() - mail.included);
    return mail;
}

}  // namespace Kestrova
