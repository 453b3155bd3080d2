#include "tools/batch_contract.h"

#include <algorithm>

#include "checks/check_fields.h"
#include "kernel/version.h"

namespace gear::batch {
namespace {

// Takes each field's name, kind and meaning; the values are those of an empty sheet and unused.
struct Collect {
    std::vector<CheckField>& fields;
    void number(std::string_view name, const checks::Value&, std::string_view meaning)
    {
        fields.push_back({name, "number", meaning});
    }
    void verdict(std::string_view name, checks::Verdict, std::string_view meaning)
    {
        fields.push_back({name, "verdict", meaning});
    }
    void flag(std::string_view name, bool, std::string_view meaning) { fields.push_back({name, "flag", meaning}); }
};

template <class Checks>
std::vector<CheckField> fieldsOf()
{
    std::vector<CheckField> fields;
    Collect collect{fields};
    checks::forEachField(Checks{}, collect);
    return fields;
}

}  // namespace

std::vector<CheckField> externalCheckFields() { return fieldsOf<checks::ExternalChecks>(); }
std::vector<CheckField> internalCheckFields() { return fieldsOf<checks::InternalChecks>(); }

std::vector<std::string_view> verdictNames()
{
    // The verdicts are an enum in checks/ whose every value has a name, and a value past the last
    // one is named "unknown"; walking well past the enum's end finds every name whatever its order.
    std::vector<std::string_view> names;
    for (int value = 0; value < 64; ++value) {
        const std::string_view name = checks::verdictName(static_cast<checks::Verdict>(value));
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

std::string_view version() { return projectVersion; }

}  // namespace gear::batch
