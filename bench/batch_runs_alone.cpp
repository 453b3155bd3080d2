// The runs alone on the requests of a JSON Lines file: each answerable line's boxes typed into a
// fresh headless sheet and its buttons clicked, with the reading done beforehand and nothing
// written. What is left of gearcalc-batch's time beside this is reading and writing.
// usage: batch_runs_alone FILE [--checks]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "checks/measurement_checks.h"
#include "external/external_sheet_table.h"
#include "internal/internal_sheet_table.h"
#include "kernel/run.h"

namespace {

using namespace gear;

// Splits the work into an untimed and a timed half. main parses each line and take turns it into a
// Request for its sheet's type, kept in one of two vectors; only then does the clock start and
// runAll replay both vectors. Requests hold plain pointers to the button specs, which must outlive
// them.
template <class Box>
struct Request {
    std::vector<std::pair<Box, std::string>> boxes;
    std::vector<const ButtonSpec<Box>*> clicks;
    std::string tip, root;
};

// The request is appended only after its boxes and clicks have passed, so a rejected line leaves
// the vector as it was. A missing "boxes" or "clicks" counts as empty, while an unknown name or a
// wrong type rejects the line.
template <class Box>
bool take(const nlohmann::json& line, std::vector<Request<Box>>& into)
{
    Request<Box> request;
    if (const auto boxes = line.find("boxes"); boxes != line.end()) {
        if (!boxes->is_object()) return false;
        for (auto item = boxes->begin(); item != boxes->end(); ++item) {
            const auto box = boxNamed<Box>(item.key());
            if (!box || !item->is_string()) return false;
            request.boxes.emplace_back(*box, item->template get<std::string>());
        }
    }
    if (const auto clicks = line.find("clicks"); clicks != line.end()) {
        if (!clicks->is_array()) return false;
        for (const auto& click : *clicks) {
            if (!click.is_string()) return false;
            const auto* button = buttonNamed<Box>(click.template get<std::string>());
            if (!button || (button->kind != ButtonKind::Run && button->kind != ButtonKind::Option)) return false;
            request.clicks.push_back(button);
        }
    }
    // Unlike the boxes, a diameter that is not a string is passed over and its text stays empty.
    for (auto [key, text] : {std::pair{"tip_diameter", &request.tip}, std::pair{"root_diameter", &request.root}}) {
        if (const auto typed = line.find(key); typed != line.end() && typed->is_string()) *text = *typed;
    }
    into.push_back(std::move(request));
    return true;
}

template <class Box>
long long runAll(const std::vector<Request<Box>>& requests, bool withChecks)
{
    long long errors = 0;
    for (const auto& request : requests) {
        // A new model for each request keeps one line's boxes from reaching the next.
        BoxModel<Box> boxes;
        for (const auto& [box, text] : request.boxes) boxes.setText(box, text);
        // The && stops at Option buttons, which therefore run nothing and add 0; a run that
        // returns true adds 1.
        for (const auto* button : request.clicks) errors += button->kind == ButtonKind::Run && button->run(boxes);
        if (withChecks) {
            // Resolved at compile time, so each instantiation contains only its own sheet's check
            // call.
            if constexpr (std::is_same_v<Box, Form2Box>) {
                errors += checks::externalChecks(boxes, {request.tip, request.root}).warns();
            } else {
                errors += checks::internalChecks(boxes, {request.tip, request.root}).warns();
            }
        }
    }
    return errors;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: batch_runs_alone FILE [--checks]\n";
        return 2;
    }
    const bool withChecks = argc > 2 && std::string(argv[2]) == "--checks";
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<Request<Form2Box>> form2;
    std::vector<Request<Form5Box>> form5;
    std::string line;
    long long lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        // With exceptions turned off, bad JSON yields a discarded value, which is not an object
        // and is skipped below. The line has been counted by then.
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        if (!parsed.is_object() || !parsed.contains("sheet") || !parsed["sheet"].is_string()) continue;
        try {
            if (parsed["sheet"] == "Form2") take(parsed, form2);
            if (parsed["sheet"] == "Form5") take(parsed, form5);
        } catch (const nlohmann::json::exception&) {
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const long long errors = runAll(form2, withChecks) + runAll(form5, withChecks);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The rate divides all lines read, skipped ones included: 1000 lines of which 900 have runs,
    // in 0.5 s, print as 2000 per second.
    std::printf("%lld lines, %zu with runs: %.3f s, %.0f lines per second (%lld errors)\n", lines,
                form2.size() + form5.size(), seconds, static_cast<double>(lines) / seconds, errors);
}
