// The README's gearcalc-batch section and the man page name every request key, answer field, check
// field, verdict, option and exit status of the batch tool's table, spelt as the tool spells them.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tools/batch.h"

namespace gear::batch {
namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text between the line that starts with `heading` and the next line that starts with `next`.
std::string section(const std::string& text, std::string_view heading, std::string_view next)
{
    const std::size_t start = text.find("\n" + std::string(heading));
    if (start == std::string::npos) return "";
    const std::size_t end = text.find("\n" + std::string(next), start + heading.size() + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The man page as a reader sees it: font changes dropped, \- as a hyphen.
std::string plainRoff(std::string roff)
{
    std::string out;
    for (std::size_t i = 0; i < roff.size(); ++i) {
        if (roff[i] == '\\' && i + 1 < roff.size()) {
            const char c = roff[i + 1];
            if (c == 'f' && i + 2 < roff.size()) {  // \fB, \fI, \fR, \fP
                i += 2;
                continue;
            }
            if (c == '-' || c == '\\' || c == '.' || c == '"' || c == ' ' || c == '&' || c == 'e') {
                if (c != '&') out += c == 'e' ? '\\' : c;
                ++i;
                continue;
            }
        }
        out += roff[i];
    }
    return out;
}

bool nameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Whether `name` stands in `text` as a whole word, not as a part of a longer name.
bool names(const std::string& text, std::string_view name)
{
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const bool before = at == 0 || !nameChar(text[at - 1]);
        const bool after = at + name.size() == text.size() || !nameChar(text[at + name.size()]);
        if (before && after) return true;
    }
    return false;
}

// Whether a line of `text` begins (after spaces, or a .B or .TP request) with `code`, then a space
// or the line's end.
bool listsStatus(const std::string& text, int code)
{
    std::istringstream lines(text);
    const std::string wanted = std::to_string(code);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = line.find_first_not_of(' ');
        if (at == std::string::npos) continue;
        if (line.compare(at, 3, ".B ") == 0) at += 3;
        if (line.compare(at, wanted.size(), wanted) == 0 &&
            (at + wanted.size() == line.size() || line[at + wanted.size()] == ' '))
            return true;
    }
    return false;
}

struct Document {
    const char* name;
    std::string whole;     // what is held to the table
    std::string synopsis;  // the synopsis
    std::string statuses;  // the exit statuses
};

std::vector<Document> documents()
{
    const std::string readme = fileText(GEARCALC_SOURCE_DIR "/README.md");
    const std::string batch = section(readme, "## gearcalc-batch", "## ");
    const std::string man = plainRoff(fileText(GEARCALC_SOURCE_DIR "/packaging/gearcalc-batch.1"));
    return {
        {"README.md, section gearcalc-batch", batch, section(batch, "SYNOPSIS", "DESCRIPTION"),
         section(batch, "EXIT STATUS", "```")},
        {"packaging/gearcalc-batch.1", man, section(man, ".SH SYNOPSIS", ".SH"),
         section(man, ".SH EXIT STATUS", ".SH")},
    };
}

TEST(BatchDocs, NameEveryKeyFieldVerdictOptionAndExitStatus)
{
    std::vector<std::string_view> words;
    for (const RequestKey& key : requestKeys) words.push_back(key.name);
    for (const AnswerField& field : answerFields) words.push_back(field.name);
    for (const CheckField& field : externalCheckFields()) words.push_back(field.name);
    for (const CheckField& field : internalCheckFields()) words.push_back(field.name);
    for (const std::string_view verdict : verdictNames()) words.push_back(verdict);
    for (const PairKey& key : pairRequestKeys) words.push_back(key.name);
    for (const PairKey& key : pairGearKeys) words.push_back(key.name);
    for (const CheckField& field : pairAnswerFields()) words.push_back(field.name);
    for (const std::string_view verdict : pairVerdictNames()) words.push_back(verdict);
    for (const PairKey& key : accuracyKeys) words.push_back(key.name);
    for (const PairKey& key : drawingTableRowKeys) words.push_back(key.name);
    const std::vector<CheckField> tolerances = toleranceFields();
    for (const CheckField& field : tolerances) words.push_back(field.name);
    for (const CheckField& field : pairAccuracyFields) words.push_back(field.name);
    for (const Document& document : documents()) {
        ASSERT_FALSE(document.whole.empty()) << document.name;
        for (const std::string_view word : words)
            EXPECT_TRUE(names(document.whole, word)) << document.name << ": " << word;
        for (const Option& option : options) {
            EXPECT_TRUE(names(document.whole, option.name)) << document.name << ": " << option.name;
            if (!option.alias.empty()) {
                EXPECT_TRUE(names(document.whole, option.alias)) << document.name << ": " << option.alias;
            }
            EXPECT_TRUE(names(document.synopsis, option.name)) << document.name << ", synopsis: " << option.name;
        }
        for (const ExitStatus& status : exitStatuses)
            EXPECT_TRUE(listsStatus(document.statuses, status.code))
                << document.name << ": exit status " << status.code;
        EXPECT_TRUE(names(document.whole, std::to_string(defaultMaxLineBytes))) << document.name;
    }
}

// The checker itself: a name that is only part of a longer one does not count.
TEST(BatchDocs, AWordIsWholeOrNotThere)
{
    EXPECT_TRUE(names("tip, tip_diameter", "tip"));
    EXPECT_FALSE(names("tip_diameter tip_assumed", "tip"));
    EXPECT_FALSE(names("--checks-all", "--checks"));
    EXPECT_TRUE(names(plainRoff("\\fB\\-\\-checks\\fR"), "--checks"));
    EXPECT_TRUE(listsStatus("x\n.B 3\ny", 3));
    EXPECT_FALSE(listsStatus("x\n 30 y", 3));
}

}  // namespace
}  // namespace gear::batch
