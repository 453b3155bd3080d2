// 测量校核: the measurement checks of one sheet, drawn to scale beside their list, with the inputs
// that belong to the gear above the list: the tip, root and root form diameters and the generating
// rack. It follows its sheet: the sheet gives it new content after every run, and asks it for the
// typed inputs; when the content shows another gear (z, m, α or β changed), the typed inputs are
// cleared and the window says so. It opens beside its sheet, on the side with room.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string>

#ifndef Q_MOC_RUN  // moc does not read the sheets' Chinese box names
#include "checks/measurement_checks.h"
#include "geometry/basic_rack.h"
#include "ui/checks/check_content.h"
#include "ui/checks/measurement_painter.h"
#endif

class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;

namespace gear::ui {

// The texts typed into the check window, owned, and as the checks read them.
struct TypedTexts {
    std::string tip, root, toolDedendum, toolTipRadius, formDiameter;
    checks::TypedInputs inputs() const { return {tip, root, toolDedendum, toolTipRadius, formDiameter}; }
};

// One typed input of the check window. Its box, caption, place in the tab order, its name in the
// notices and the text it sets are all made from this row. In the placeholder and the tooltip,
// %1 stands for the standard value, where there is one. The caption, placeholder and tooltip are
// the window's texts (translated under its context); the symbol is the same in every language.
struct TypedInput {
    const char* name;     // the box's object name
    const char* symbol;   // its name in the window's notices
    const char* caption;  // the label beside the box
    const char* placeholder;
    const char* tooltip;
    std::string TypedTexts::*sets;
    std::optional<double> standard;
};

// In the window's order, which is the tab order.
inline constexpr std::array<TypedInput, 5> typedInputs{{
    {.name = "tipDiameter",
     .symbol = "da",
     .caption = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "齿顶圆直径 da"),
     .placeholder = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "按标准齿高"),
     .tooltip = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "齿顶圆直径 da，mm；空着时按标准齿高假定"),
     .sets = &TypedTexts::tip,
     .standard = std::nullopt},
    {.name = "rootDiameter",
     .symbol = "df",
     .caption = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "齿根圆直径 df"),
     .placeholder = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "按 h*fP"),
     .tooltip = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "齿根圆直径 df，mm；空着时按基本齿条齿根高系数 h*fP 假定"),
     .sets = &TypedTexts::root,
     .standard = std::nullopt},
    {.name = "formDiameter",
     .symbol = "dFf",
     .caption = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "齿根形成圆 dFf"),
     .placeholder = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "按基本齿条"),
     .tooltip = QT_TRANSLATE_NOOP("gear::ui::CheckWindow",
                                  "齿根形成圆直径 dFf，mm：齿廓渐开线的起点；空着时由基本齿条算出（内齿轮取 df）"),
     .sets = &TypedTexts::formDiameter,
     .standard = std::nullopt},
    {.name = "toolDedendum",
     .symbol = "h*fP",
     .caption = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "基本齿条齿根高系数 h*fP"),
     .placeholder = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "%1（默认）"),
     .tooltip = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "基本齿条齿根高系数 h*fP；空着时按标准齿廓取 %1"),
     .sets = &TypedTexts::toolDedendum,
     .standard = geometry::standardBasicRack.dedendum},
    {.name = "toolTipRadius",
     .symbol = "ρ*fP",
     .caption = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "齿根圆角半径系数 ρ*fP"),
     .placeholder = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "%1（默认）"),
     .tooltip = QT_TRANSLATE_NOOP("gear::ui::CheckWindow", "基本齿条齿根圆角半径系数 ρ*fP；空着时按标准齿廓取 %1"),
     .sets = &TypedTexts::toolTipRadius,
     .standard = geometry::standardBasicRack.tipRadius},
}};

class CheckWindow : public QWidget {
    Q_OBJECT
public:
    // `sheet`: the window it belongs to and opens beside (not its parent: both stay top-level).
    explicit CheckWindow(QWidget* sheet = nullptr);

    // `standing`: what to say above the list where the checks cannot judge the sheet as it stands
    // (a changed box, a run that failed).
    void setContent(const CheckContent& content, const QStringList& standing = {});
    // What the checks take from the window: a tip on the wrong side of the root is left out.
    TypedTexts typedTexts() const;
    QString typedTip() const;
    QString typedRoot() const;
    MeasurementView* view() const { return view_; }
    QTableWidget* table() const { return table_; }
    // The line that says what the window did with the typed inputs ("" when nothing).
    QString notice() const;
    // What the window says above the list about the runs ("" when nothing).
    QString standing() const;

signals:
    void typedDiametersChanged();
    void helpPageRequested();  // F1: the help page

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Boxes = std::array<QLineEdit*, typedInputs.size()>;
    QLineEdit* boxSetting(std::string TypedTexts::*text) const;
    void arrangeInputs(bool twoColumns);
    void placeBesideSheet();
    void fitList();
    void fitSide(int width);
    void typedEdited();
    bool refusesTip() const;
    void showNotice();
    void showTipSource(const CheckContent& content);

    QPointer<QWidget> sheet_;
    bool placed_ = false;
    MeasurementView* view_;
    QTableWidget* table_;
    QScrollArea* scroll_;
    Boxes boxes_{};
    std::array<QLabel*, typedInputs.size()> captions_{};
    QLabel* notice_;
    QLabel* standing_;
    QGridLayout* inputs_;
    bool twoColumns_ = true;
    bool internal_ = false;
    bool haveGear_ = false;
    std::array<std::optional<double>, 4> gear_{};
    std::optional<double> assumedTip_, assumedRoot_;  // from the last content, where not typed
    QString cleared_;                                 // what a change of gear cleared
    bool refusedTip_ = false;                         // the typed tip and root are left out
    mutable bool lastRefused_ = false;                // ... from the checks last asked for
    int depth_ = 0;                                   // a content that asks for another: at most once
};

}  // namespace gear::ui
