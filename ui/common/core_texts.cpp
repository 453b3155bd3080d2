#include "ui/common/core_texts.h"

#include <QCoreApplication>
#include <string>

namespace gear::ui {

QString accuracyText(std::string_view text)
{
    if (text.empty()) return {};
    const std::string source(text);
    return QCoreApplication::translate("accuracy", source.c_str());
}

}  // namespace gear::ui
