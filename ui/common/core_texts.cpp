#include "ui/common/core_texts.h"

#include <QCoreApplication>
#include <string>

namespace gear::ui {
namespace {
QString translated(const char* context, std::string_view text)
{
    if (text.empty()) return {};
    const std::string source(text);
    return QCoreApplication::translate(context, source.c_str());
}
}  // namespace

QString sheetText(std::string_view text) { return translated("sheet", text); }
QString sheetRowText(std::string_view text) { return translated("sheet row", text); }

QString accuracyText(std::string_view text) { return translated("accuracy", text); }

}  // namespace gear::ui
