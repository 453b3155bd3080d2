/*
 * Writes a job as JSON text and finds single requests or windows in it. writeJob puts the format
 * header first, then the requests through requestObject, then the window states keyed by sheet
 * name, with the pair window under "pair". requestLine sends one request through the same
 * requestObject, so both outputs describe a request alike. The ordered JSON type keeps keys in the
 * order they are assigned, which makes that order part of the output.
 */
#include "job/job_file.h"

#include <nlohmann/json.hpp>

namespace gear::job {
namespace {

using Json = nlohmann::ordered_json;

Json object(const Texts& texts)
{
    Json out = Json::object();
    // A repeated name keeps its first position but takes the last text.
    for (const auto& [name, text] : texts) out[name] = text;
    return out;
}

Json requestObject(const Request& request)
{
    Json out = Json::object();
    if (const auto* sheet = std::get_if<SheetRequest>(&request)) {
        out["sheet"] = sheet->sheet;
        out["boxes"] = object(sheet->boxes);
        out["clicks"] = sheet->clicks;
        // Check inputs sit beside "sheet" and "boxes" rather than in an object of their own, so
        // their names must differ from the fixed keys.
        for (const auto& [name, text] : sheet->checkInputs) out[name] = text;
        if (sheet->accuracy) {
            Json accuracy = Json::object();
            // The value is stored as JSON text and parsed here, so 7 is written as a number and
            // not as the string "7".
            for (const auto& [name, value] : *sheet->accuracy) accuracy[name] = Json::parse(value, nullptr, false);
            out["accuracy"] = accuracy;
        }
        if (sheet->drawingTable) out["drawing_table"] = *sheet->drawingTable;
        return out;
    }
    const auto& pair = std::get<PairRequest>(request);
    out["pair"] = pair.kind;
    for (const auto& [name, text] : pair.values) out[name] = text;
    out["gear1"] = object(pair.gears[0]);
    out["gear2"] = object(pair.gears[1]);
    return out;
}

std::string dumped(const Json& json, int indent)
{
    // Non-ASCII text such as 校核 is written as it is, not as escapes. Invalid UTF-8 becomes the
    // replacement character, where the default handler would throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// Returns the first match or null. The pointer refers into requests, so changing that container
// can invalidate it.
const SheetRequest* Job::sheet(std::string_view name) const
{
    for (const Request& request : requests) {
        if (const auto* sheet = std::get_if<SheetRequest>(&request); sheet && sheet->sheet == name) return sheet;
    }
    return nullptr;
}

const PairRequest* Job::pair() const
{
    for (const Request& request : requests) {
        if (const auto* pair = std::get_if<PairRequest>(&request)) return pair;
    }
    return nullptr;
}

const SheetWindow* Job::sheetWindow(std::string_view name) const
{
    for (const SheetWindow& window : sheetWindows) {
        if (window.sheet == name) return &window;
    }
    return nullptr;
}

std::string writeJob(const Job& job)
{
    Json out = Json::object();
    out["format"] = formatName;
    out["version"] = formatVersion;
    out["requests"] = Json::array();
    for (const Request& request : job.requests) out["requests"].push_back(requestObject(request));
    Json windows = Json::object();
    for (const SheetWindow& window : job.sheetWindows) {
        Json w = Json::object();
        w["typed_after_runs"] = object(window.typedAfterRuns);
        bool typedBetween = false;
        for (const Texts& typed : window.typedBeforeClicks) typedBetween = typedBetween || !typed.empty();
        // The key is written only if something was typed before some click. Then empty entries are
        // kept too, so that positions still match: typing only before the second of three clicks
        // gives {}, the texts, {}.
        if (typedBetween) {
            Json clicks = Json::array();
            for (const Texts& typed : window.typedBeforeClicks) clicks.push_back(object(typed));
            w["typed_before_clicks"] = clicks;
        }
        w["checks_shown"] = window.checksShown;
        if (window.dataTable) {
            Json table = Json::object();
            table["shown"] = window.dataTable->shown;
            table["texts"] = object(window.dataTable->texts);
            Json checked = Json::object();
            for (const auto& [name, on] : window.dataTable->checked) checked[name] = on;
            table["checked"] = checked;
            w["data_table"] = table;
        }
        windows[window.sheet] = w;
    }
    if (job.pairWindow) {
        Json w = Json::object();
        w["known"] = job.pairWindow->known;
        w["opened_from"] = job.pairWindow->openedFrom;
        w["mate_taken"] = job.pairWindow->mateTaken;
        w["held"] = object(job.pairWindow->held);
        windows["pair"] = w;
    }
    out["windows"] = windows;
    return dumped(out, 2) + '\n';
}

// An indent of -1 puts everything on one line; line breaks inside texts are escaped, and no
// newline is appended.
std::string requestLine(const Request& request) { return dumped(requestObject(request), -1); }

}  // namespace gear::job
