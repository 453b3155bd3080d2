// The job file: written and read back whole, every refusal with the place it names, the file
// limits, and the request keys held to the batch tool's contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "job/job_file.h"
#include "job/job_replay.h"
#include "tools/batch.h"
#include "tools/batch_contract.h"

namespace gear::job {
namespace {

// Builds the one job that the round-trip, disk and replay tests share. It has to stay a job the
// reader accepts: at most one request per sheet, and a window only for a sheet that also has a
// request. The replay test sends each of its requests to the batch tool and expects an ok answer,
// so a value added here must calculate as well as parse.
Job sampleJob()
{
    Job job;
    // Fills every part of a sheet request. The text of "hand" carries its own quotation marks,
    // unlike "split" in the pair below, so a writer that strips or doubles quotes breaks the round
    // trip.
    job.requests.emplace_back(SheetRequest{
        "Form2",
        {{"齿数", "20"}, {"模数", "2"}, {"压力角", "20"}, {"螺旋角", "8°06′34″"}, {"变项A", "0.25"}, {"Text3", "0.25"}},
        {"Option1", "变位系数A", "Command1"},
        {{"tip_diameter", "45.1"}, {"tool_dedendum", "1.25"}},
        Texts{{"grade", "7"}, {"face_width", "20"}, {"hand", "\"left\""}},
        true});
    // The sparse counterpart: everything after the clicks is empty and "2 mm" is not a bare
    // number, so the text has to come back as typed and absent parts have to come back absent.
    job.requests.emplace_back(SheetRequest{"Form5", {{"Text1", "60"}, {"Text2", "2 mm"}}, {"Option1"}, {}, {}, {}});
    // The two gears hold different keys on purpose; swapping or merging them on the way through
    // the file would make the comparison fail.
    job.requests.emplace_back(
        PairRequest{"external",
                    {{"normal_module", "2"},
                     {"pressure_angle", "20"},
                     {"split", "sliding"},
                     {"centre_distance", "41"},
                     {"tool_dedendum", "1.25"},
                     {"minimum_backlash", "0.1"}},
                    {Texts{{"z", "20"}, {"accuracy_grade", "7"}}, Texts{{"z", "21"}, {"thickness_upper", "-0.05"}}}});
    // The window has 齿数 at 21 while the request has 20, so a reader that filled one from the other
    // would be caught. In the list of three, the first two entries are empty: dropping them would
    // move Text7 to the first place.
    job.sheetWindows.push_back({"Form2",
                                {{"齿数", "21"}},
                                {{}, {}, {{"Text7", "5"}}},
                                true,
                                DataTableWindow{true, {{"accuracyGrade", "7"}}, {{"leftHand", true}}}});
    // No data table at all, against the filled one of Form2, so both states of the optional go
    // through the file.
    job.sheetWindows.push_back({"Form5", {}, {}, false, std::nullopt});
    job.pairWindow = PairWindow{"centre_distance_split", "Form2", true, {{"x1", "0.3"}, {"x2", "0"}}};
    return job;
}

// Compares in both directions: the job read back equals the one written, and writing it again
// gives the same text, so saving an unchanged job does not alter the file.
TEST(JobFile, WrittenAndReadBackWhole)
{
    const Job job = sampleJob();
    const std::string text = writeJob(job);
    const ReadResult read = readJob(text);
    // The streamed message is evaluated only if the assertion fails, so the error is dereferenced
    // only when there is no job.
    ASSERT_TRUE(read.job) << englishMessage(*read.error);
    EXPECT_EQ(*read.job, job);
    EXPECT_EQ(writeJob(*read.job), text);
    // Texts stay as typed, UTF-8 unescaped; the document names its format first.
    EXPECT_NE(text.find("\"8°06′34″\""), std::string::npos);
    // A search with rfind from position 0 can match only at the very start, so the result is 0
    // exactly when the text begins with this prefix. That fixes the key order and the two-space
    // indent too.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"gearcalc-job\",\n  \"version\": 1,", 0), 0u);
}

TEST(JobFile, EmptyJobAndNumbersKeptAsTheirDigits)
{
    // Only the format and version are required; a missing "requests" reads as an empty list, not
    // as an error.
    const ReadResult empty = readJob(R"({"format": "gearcalc-job", "version": 1})");
    ASSERT_TRUE(empty.job);
    EXPECT_TRUE(empty.job->requests.empty());
    const ReadResult numbers = readJob(
        R"({"format":"gearcalc-job","version":1,"requests":[{"pair":"external","normal_module":2,"pressure_angle":20.50,"gear1":{"z":20,"x":-0.1e0},"gear2":{"z":30}}]})");
    ASSERT_TRUE(numbers.job) << englishMessage(*numbers.error);
    const PairRequest& pair = *numbers.job->pair();
    // Numbers are compared as texts: 20.50 keeps its last zero and -0.1e0 its exponent, both of
    // which a trip through a double would lose. The values hold just the keys of the pair itself;
    // its kind and its gears are kept apart.
    EXPECT_EQ(pair.values, (Texts{{"normal_module", "2"}, {"pressure_angle", "20.50"}}));
    EXPECT_EQ(pair.gears[0], (Texts{{"z", "20"}, {"x", "-0.1e0"}}));
}

// Each refusal with the place it names: a row per fault.
struct Refusal {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::string text;
    // The whole English message, compared exactly, position included.
    std::string message;
};

// Opens most rows and is 41 characters long, so what a row appends starts at column 42. In
// RequestsNotAnArray, "requests" with its colon and space takes columns 42 to 53, and the faulty
// value stands at 54. Any change of length here shifts the expected columns of all those rows.
const std::string head = "{\"format\": \"gearcalc-job\", \"version\": 1, ";

class JobRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(JobRefusal, NamesWhatAndWhere)
{
    const ReadResult read = readJob(GetParam().text);
    // A refusal leaves no job at all, not the part that was read before the fault.
    ASSERT_FALSE(read.job);
    EXPECT_EQ(englishMessage(*read.error), GetParam().message);
    // Only checked for being there; the exact Chinese wording is held for one fault in
    // ChineseMessageNamesTheSamePlace.
    EXPECT_FALSE(chineseMessage(*read.error).empty());
}

// Columns count characters, not bytes: in UnknownBox 齿数 takes two columns, which puts "Text99" at
// 96. Some rows also fix which fault wins. NewerVersion is refused for its version although its
// request has an unknown key, and BatchLine for its unknown key although the format is missing.
// BoxOfTheOtherSheet puts the boxes before the sheet, so box names must be checked whatever the
// key order. A missing key has no place of its own: NoGear points at its request's opening brace,
// NoFormat and NoVersion give no position.
INSTANTIATE_TEST_SUITE_P(
    Table, JobRefusal,
    testing::Values(
        Refusal{"NotJson", "{\"format\": \"gearcalc-job\",\n  \"version\": 1,, }",
                "line 2, column 16: not valid JSON: syntax error while parsing object key - unexpected ','; expected "
                "string literal"},
        Refusal{"CutShort", head + "\"requests\": [{\"sheet\": \"Form2\"",
                "line 1, column 72: the file ends before its JSON document does (cut short)"},
        Refusal{"CutShortInsideAText", "{\"format\": \"gearc",
                "line 1, column 18: the file ends before its JSON document does (cut short)"},
        Refusal{"Empty", "", "line 1, column 1: the file ends before its JSON document does (cut short)"},
        Refusal{"BadUtf8", head + "\"requests\": [{\"sheet\": \"Form2\", \"boxes\": {\"齿数\": \"2\xC0\xAF\"}}]}",
                "line 1, column 92: not valid UTF-8: syntax error while parsing value - invalid string: ill-formed "
                "UTF-8 byte"},
        Refusal{"HugeNumber", head + "\"requests\": [{\"pair\": \"external\", \"normal_module\": 1e999}]}",
                "line 1, column 93: a number beyond the range of a double"},
        Refusal{"NotAnObject", "[1, 2]", "line 1, column 1: not a gearcalc job: the document is not a JSON object"},
        Refusal{"NoFormat", "{\"version\": 1}", "not a gearcalc job: no \"format\""},
        Refusal{"OtherFormat", "{\"format\": \"other\", \"version\": 1}",
                "line 1, column 12: not a gearcalc job: \"format\" is \"other\", not \"gearcalc-job\""},
        Refusal{"BatchLine", "{\"sheet\": \"Form2\"}", "line 1, column 2: unknown key \"sheet\" in the job"},
        Refusal{"NoVersion", "{\"format\": \"gearcalc-job\"}", "no \"version\""},
        Refusal{"NewerVersion", "{\"format\": \"gearcalc-job\", \"version\": 2, \"requests\": [{\"new\": 1}]}",
                "line 1, column 39: written by a newer gearcalc: format version 2; this one reads up to 1"},
        Refusal{"VersionZero", "{\"format\": \"gearcalc-job\", \"version\": 0}",
                "line 1, column 39: \"version\" is 0, not a format version from 1"},
        Refusal{"VersionNotWhole", "{\"format\": \"gearcalc-job\", \"version\": 1.0}",
                "line 1, column 39: \"version\" is not a whole number"},
        Refusal{"FormatNotAString", "{\"format\": 1}", "line 1, column 12: \"format\" is not a string"},
        Refusal{"RequestsNotAnArray", head + "\"requests\": {}}", "line 1, column 54: \"requests\" is not an array"},
        Refusal{"RequestNotAnObject", head + "\"requests\": [\"Form2\"]}",
                "line 1, column 55: a request is not an object"},
        Refusal{"UnknownSheet", head + "\"requests\": [{\"sheet\": \"Form3\"}]}",
                "line 1, column 65: unknown sheet \"Form3\" (Form2 or Form5)"},
        Refusal{"UnknownBox",
                head + "\"requests\": [{\"sheet\": \"Form2\", \"boxes\": {\"齿数\": \"20\", \"Text99\": \"1\"}}]}",
                "line 1, column 96: unknown box \"Text99\" on Form2"},
        Refusal{"BoxOfTheOtherSheet", head + "\"requests\": [{\"boxes\": {\"Text15\": \"1\"}, \"sheet\": \"Form2\"}]}",
                "line 1, column 66: unknown box \"Text15\" on Form2"},
        Refusal{"BoxTextNotAString", head + "\"requests\": [{\"sheet\": \"Form2\", \"boxes\": {\"齿数\": 20}}]}",
                "line 1, column 90: the text of box \"齿数\" is not a string"},
        Refusal{"UnknownButton", head + "\"requests\": [{\"sheet\": \"Form2\", \"clicks\": [\"帮助\"]}]}",
                "line 1, column 85: unknown button \"帮助\" on Form2"},
        Refusal{"ButtonOfTheOtherSheet", head + "\"requests\": [{\"sheet\": \"Form5\", \"clicks\": [\"变位系数A\"]}]}",
                "line 1, column 85: unknown button \"变位系数A\" on Form5"},
        Refusal{"ClickNotAString", head + "\"requests\": [{\"sheet\": \"Form2\", \"clicks\": [1]}]}",
                "line 1, column 85: a click is not a string"},
        Refusal{"CheckInputNotAString", head + "\"requests\": [{\"sheet\": \"Form2\", \"tool_dedendum\": 1.25}]}",
                "line 1, column 91: \"tool_dedendum\" is not a string"},
        Refusal{"UnknownAccuracyKey", head + "\"requests\": [{\"sheet\": \"Form2\", \"accuracy\": {\"class\": 7}}]}",
                "line 1, column 87: unknown key \"class\" in \"accuracy\""},
        Refusal{"DrawingTableNotAFlag", head + "\"requests\": [{\"sheet\": \"Form2\", \"drawing_table\": \"yes\"}]}",
                "line 1, column 91: \"drawing_table\" is not true or false"},
        Refusal{"UnknownRequestKey", head + "\"requests\": [{\"sheet\": \"Form2\", \"box\": {}}]}",
                "line 1, column 74: unknown key \"box\" in a request"},
        Refusal{"DuplicateKey", head + "\"requests\": [{\"sheet\": \"Form2\", \"sheet\": \"Form2\"}]}",
                "line 1, column 74: the key \"sheet\" appears twice"},
        Refusal{"SecondRequest", head + "\"requests\": [{\"sheet\": \"Form2\"}, {\"sheet\": \"Form2\"}]}",
                "line 1, column 85: a second request for Form2"},
        Refusal{"NeitherSheetNorPair", head + "\"requests\": [{\"tool_dedendum\": \"1\"}]}",
                "line 1, column 55: a request with neither \"sheet\" nor \"pair\""},
        Refusal{"SheetAndPair", head + "\"requests\": [{\"sheet\": \"Form2\", \"gear1\": {}}]}",
                "line 1, column 74: a request with the key \"sheet\" of a sheet and the key \"gear1\" of a pair"},
        Refusal{"UnknownPairKind", head + "\"requests\": [{\"pair\": \"crossed\"}]}",
                "line 1, column 64: \"pair\" is \"crossed\", neither \"external\" nor \"internal\""},
        Refusal{"NoGear", head + "\"requests\": [{\"pair\": \"external\", \"gear1\": {}}]}",
                "line 1, column 55: the pair has no \"gear2\""},
        Refusal{"UnknownGearKey", head + "\"requests\": [{\"pair\": \"external\", \"gear1\": {\"teeth\": 20}}]}",
                "line 1, column 86: unknown key \"teeth\" in a gear of the pair"},
        Refusal{"GearValueNotAText", head + "\"requests\": [{\"pair\": \"external\", \"gear1\": {\"z\": null}}]}",
                "line 1, column 91: \"z\" in \"gear1\" is not a number or a string"},
        Refusal{"NotSliding", head + "\"requests\": [{\"pair\": \"external\", \"split\": \"even\"}]}",
                "line 1, column 85: \"split\" is \"even\", not \"sliding\""},
        Refusal{"UnknownKnownChoice",
                head + "\"requests\": [{\"pair\": \"external\", \"gear1\": {}, \"gear2\": {}}], \"windows\": "
                       "{\"pair\": {\"known\": \"all\"}}}",
                "line 1, column 134: \"known\" is \"all\", not one of \"shifts\", \"centre_distance_and_x1\", "
                "\"centre_distance_split\""},
        Refusal{"WindowWithoutRequest", head + "\"windows\": {\"Form5\": {}}}",
                "line 1, column 54: the windows name \"Form5\", for which there is no request"},
        Refusal{"TypedAfterUnknownBox",
                head + "\"requests\": [{\"sheet\": \"Form2\"}], \"windows\": {\"Form2\": {\"typed_after_runs\": "
                       "{\"Text15\": \"1\"}}}}",
                "line 1, column 119: unknown box \"Text15\" on Form2"},
        Refusal{"ChecksShownNotAFlag",
                head + "\"requests\": [{\"sheet\": \"Form2\"}], \"windows\": {\"Form2\": {\"checks_shown\": 1}}}",
                "line 1, column 114: \"checks_shown\" is not true or false"},
        Refusal{"DeepNestingRefusedAtItsFirstLevel",
                head + "\"requests\": [{\"sheet\": \"Form2\", \"clicks\": [[[[[[[[[[]]]]]]]]]]}]}",
                "line 1, column 85: a click is not a string"}),
    [](const testing::TestParamInfo<Refusal>& row) { return std::string(row.param.name); });

TEST(JobFile, ChineseMessageNamesTheSamePlace)
{
    const ReadResult read = readJob(head + "\n\"requests\": [{\"sheet\": \"Form2\", \"boxes\": {\"Text99\": \"1\"}}]}");
    ASSERT_TRUE(read.error);
    EXPECT_EQ(chineseMessage(*read.error), "第 2 行第 43 列：Form2 上没有文本框 \"Text99\"");
}

// A file on disk: one past the limit is refused by its size without being read, a folder or a
// missing file cannot be read.
TEST(JobFile, FilesRefusedByWhatTheyAre)
{
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "job_file_test";
    // Accepts a folder left by an earlier run, so the test can be repeated.
    std::filesystem::create_directories(dir);
    const std::string big = (dir / "big.gearcalc").string();
    {
        // Creates an empty file, which resize_file needs to exist; the inner scope closes the
        // stream before the size is changed.
        std::ofstream out(big);
    }
    std::filesystem::resize_file(big, std::uintmax_t{1} << 30);  // 1 GiB, sparse
    const ReadResult tooLarge = readJobFile(big);
    ASSERT_TRUE(tooLarge.error);
    // The file's 2^30 bytes are 64 times the limit of 2^24, and both figures appear in the
    // message.
    EXPECT_EQ(englishMessage(*tooLarge.error),
              "the file has 1073741824 bytes, more than the 16777216 a job file may have");
    std::filesystem::remove(big);

    const ReadResult folder = readJobFile(dir.string());
    ASSERT_TRUE(folder.error);
    EXPECT_EQ(englishMessage(*folder.error), "cannot be read: a folder, not a file");
    const ReadResult missing = readJobFile((dir / "missing.gearcalc").string());
    ASSERT_TRUE(missing.error);
    // The words after the colon are the usual system text for a missing file, so this expectation
    // depends on the platform's wording.
    EXPECT_EQ(englishMessage(*missing.error), "cannot be read: No such file or directory");

    const std::string good = (dir / "good.gearcalc").string();
    {
        // Binary mode keeps the line ends as the writer made them, and the end of the scope
        // flushes the file before it is read.
        std::ofstream out(good, std::ios::binary);
        out << writeJob(sampleJob());
    }
    const ReadResult read = readJobFile(good);
    ASSERT_TRUE(read.job);
    EXPECT_EQ(*read.job, sampleJob());
}

// The job's requests are the batch tool's: the keys it reads are the contract's, and each request
// line is answered by the batch tool as the replay leaves the sheet.
TEST(JobFile, RequestKeysAreTheBatchContracts)
{
    // Built in the contract's own order, because the sheet keys are compared as a sequence: a key
    // added, dropped or moved on one side alone fails the test.
    std::vector<std::string_view> sheetKeys{"sheet", "boxes", "clicks"};
    sheetKeys.insert(sheetKeys.end(), checkInputKeys.begin(), checkInputKeys.end());
    sheetKeys.insert(sheetKeys.end(), {"accuracy", "drawing_table"});
    std::vector<std::string_view> contract;
    for (const batch::RequestKey& key : batch::requestKeys) contract.push_back(key.name);
    EXPECT_EQ(sheetKeys, contract);

    std::vector<std::string_view> pairKeys{"pair"}, contractPair;
    pairKeys.insert(pairKeys.end(), pairValueKeys.begin(), pairValueKeys.end());
    pairKeys.insert(pairKeys.end(), {"gear1", "gear2"});
    for (const batch::PairKey& key : batch::pairRequestKeys) contractPair.push_back(key.name);
    // For the pair only the set of keys counts, so both lists are sorted first; the gear and
    // accuracy keys below are compared in order.
    std::sort(pairKeys.begin(), pairKeys.end());
    std::sort(contractPair.begin(), contractPair.end());
    EXPECT_EQ(pairKeys, contractPair);
    std::vector<std::string_view> gearKeys(pairGearKeys.begin(), pairGearKeys.end()), contractGear;
    for (const batch::PairKey& key : batch::pairGearKeys) contractGear.push_back(key.name);
    EXPECT_EQ(gearKeys, contractGear);
    std::vector<std::string_view> accuracy(accuracyKeys.begin(), accuracyKeys.end()), contractAccuracy;
    for (const batch::PairKey& key : batch::accuracyKeys) contractAccuracy.push_back(key.name);
    EXPECT_EQ(accuracy, contractAccuracy);
}

// Runs each request by two routes, as a line given to the batch tool and, for sheets, through
// replaySheet, and expects the same box texts from both.
TEST(JobFile, ReplayIsTheBatchToolsAnswer)
{
    const Job job = sampleJob();
    for (const Request& request : job.requests) {
        const batch::Answer answer = batch::answerLine(requestLine(request), 1);
        EXPECT_TRUE(answer.ok) << answer.json;
        // Null for the pair request, which is therefore checked only for an ok answer.
        const auto* sheet = std::get_if<SheetRequest>(&request);
        if (!sheet) continue;
        const ReplayedSheet replayed = replaySheet(*sheet);
        std::string boxes;
        // Joins the boxes in replay order as "name":"text", with a comma before all but the first.
        // Nothing is escaped, so the comparison holds only while no box text needs JSON escaping.
        for (const auto& [name, text] : replayed.boxes)
            boxes += (boxes.empty() ? "" : ",") + ("\"" + name + "\":\"" + text + "\"");
        // The search includes the opening and closing braces, so a box missing or added at either
        // end of the answer's list is noticed, not just a changed text.
        EXPECT_NE(answer.json.find("{\"boxes\":{" + boxes + "}"), std::string::npos) << answer.json;
    }
    // The sample's Form2 holds Text3 as 0.25, which the run writes as 0.25: no box differs; an
    // edited result does.
    SheetRequest edited = *job.sheet("Form2");
    EXPECT_TRUE(boxesDiffering(edited, replaySheet(edited)).empty());
    // The replay runs the clicks again and does not end with 9.9 in Text4, so the saved text and
    // the replayed one disagree there and in no other box.
    edited.boxes.emplace_back("Text4", "9.9");
    EXPECT_EQ(boxesDiffering(edited, replaySheet(edited)), std::vector<std::string>{"Text4"});
}

}  // namespace
}  // namespace gear::job
