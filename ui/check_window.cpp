#include "ui/check_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/look.h"
#include "ui/sheet_window.h"

namespace gear::ui {
namespace {

using drawing::Dimension;
using drawing::GearCircle;
using drawing::MeasurementDrawing;

// The inputs take two columns from this width of the window on.
constexpr int twoColumnWidth = 560;

QPointF qt(const drawing::Point& p) { return {p.x, -p.y}; }  // y up on the drawing

QString fixed(double v, int decimals = 3) { return QString::number(v, 'f', decimals); }

// Pen styles of the circles: the drawing's convention for each.
Qt::PenStyle circleStyle(GearCircle::Role role)
{
    switch (role) {
    case GearCircle::Role::Reference:
        return Qt::DashDotLine;
    case GearCircle::Role::Base:
        return Qt::DotLine;
    case GearCircle::Role::Root:
        return Qt::DashLine;
    case GearCircle::Role::Form:
        return Qt::DashDotDotLine;
    case GearCircle::Role::Tip:
        break;
    }
    return Qt::SolidLine;
}

QColor circleColour(GearCircle::Role role)
{
    switch (role) {
    case GearCircle::Role::Reference:
        return colour::referenceCircle;
    case GearCircle::Role::Base:
        return colour::baseCircle;
    case GearCircle::Role::Root:
        return colour::rootCircle;
    case GearCircle::Role::Form:
        return colour::formCircle;
    case GearCircle::Role::Tip:
        break;
    }
    return colour::tipCircle;
}

QString dimensionName(Dimension::Kind kind)
{
    switch (kind) {
    case Dimension::Kind::Span:
        return QStringLiteral("W");
    case Dimension::Kind::OverOffsetBalls:
        return QStringLiteral("Mr");
    case Dimension::Kind::OverPins:
    case Dimension::Kind::BetweenPins:
        break;
    }
    return QStringLiteral("M");
}

// A filled arrowhead at `tip`, pointing away from `from`, `length` long (painter units).
void arrowhead(QPainter& painter, QPointF tip, QPointF from, double length)
{
    const QPointF d = tip - from;
    const double n = std::hypot(d.x(), d.y());
    if (!(n > 0)) return;
    const QPointF u = d / n, v(-u.y(), u.x());
    const QPointF base = tip - u * length;
    painter.drawPolygon(QPolygonF{tip, base + v * (0.3 * length), base - v * (0.3 * length)});
}

// The measurement with `scale` painter units per millimetre of the gear; `unitsPerMm`: painter
// units per millimetre of the device, for pens and marks that keep their size.
void paintMeasurement(QPainter& painter, const MeasurementDrawing& d, bool pinWarns, bool spanWarns, double unitsPerMm)
{
    auto pen = [&](const QColor& c, double widthMm, Qt::PenStyle style = Qt::SolidLine) {
        return ui::pen(c, widthMm, unitsPerMm, style);
    };
    QPainterPath gear;
    gear.setFillRule(Qt::OddEvenFill);
    if (d.internal) gear.addEllipse(QPointF(0, 0), d.outerRadius, d.outerRadius);
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(d.outline.size()));
    for (const auto& p : d.outline) outline << qt(p);
    gear.addPolygon(outline);
    gear.closeSubpath();
    painter.setPen(pen(colour::steelEdge, line::thinMm));
    painter.setBrush(colour::steel);
    painter.drawPath(gear);

    painter.setBrush(Qt::NoBrush);
    for (const GearCircle& c : d.circles) {
        painter.setPen(pen(circleColour(c.role), line::thinMm, circleStyle(c.role)));
        painter.drawEllipse(QPointF(0, 0), c.diameter / 2, c.diameter / 2);
    }

    // Pins or balls, then the one in another plane dashed.
    painter.setPen(pen(pinWarns ? colour::bad : colour::pinEdge, line::mediumMm));
    painter.setBrush(pinWarns ? colour::pinBad : colour::pin);
    for (const auto& pin : d.pins) painter.drawEllipse(qt(pin.centre), pin.radius, pin.radius);
    painter.setPen(pen(pinWarns ? colour::bad : colour::pinEdge, line::mediumMm, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    for (const auto& pin : d.otherPlanePins) painter.drawEllipse(qt(pin.centre), pin.radius, pin.radius);

    // The anvils' faces.
    painter.setPen(pen(spanWarns ? colour::bad : colour::anvil, line::thickMm));
    for (const auto& a : d.anvils) painter.drawLine(qt(a.a), qt(a.b));

    // Dimension lines with arrowheads, and the lines that carry them out.
    for (const Dimension& dim : d.dimensions) {
        painter.setPen(pen(colour::dimension, line::thinMm));
        painter.setBrush(Qt::NoBrush);
        for (const auto& e : dim.extensions) painter.drawLine(qt(e.a), qt(e.b));
        const QPointF a = qt(dim.line.a), b = qt(dim.line.b);
        painter.drawLine(a, b);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour::dimension);
        const double head = std::min(2.5 * unitsPerMm, 0.3 * std::hypot(a.x() - b.x(), a.y() - b.y()));
        arrowhead(painter, a, b, head);
        arrowhead(painter, b, a, head);
    }

    // Contacts last, so that nothing covers them: a ring with a dot, of one size on paper and
    // screen, but never hiding the small gear it marks.
    const double mark = std::min(0.9 * unitsPerMm, d.extent / 60);
    for (const auto* contacts : {&d.pinContacts, &d.spanContacts}) {
        for (const auto& p : *contacts) {
            painter.setPen(pen(colour::contact, line::mediumMm));
            painter.setBrush(colour::paper);
            painter.drawEllipse(qt(p), mark, mark);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour::contact);
            painter.drawEllipse(qt(p), 0.35 * mark, 0.35 * mark);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

// The dimensions' values beside their lines, upright, in device units: `toDevice` maps the
// drawing's coordinates.
void paintDimensionLabels(QPainter& painter, const MeasurementDrawing& d, const QTransform& toDevice)
{
    const QFontMetricsF metrics(painter.font());
    painter.setPen(colour::dimension);
    for (const Dimension& dim : d.dimensions) {
        const QPointF a = toDevice.map(qt(dim.line.a)), b = toDevice.map(qt(dim.line.b));
        const QPointF middle = (a + b) / 2;
        const QString text = dimensionName(dim.kind) + QStringLiteral(" = ") + fixed(dim.value);
        // Beside the line on the side away from the gear's axis (above a line through it).
        QPointF away = middle - toDevice.map(QPointF(0, 0));
        const double length = std::hypot(away.x(), away.y());
        away = length > metrics.height() ? away / length : QPointF(0, -1);
        const double width = metrics.horizontalAdvance(text), height = metrics.height();
        const QPointF centre = middle + away * (std::fabs(away.x()) * width / 2 + std::fabs(away.y()) * height / 2 + 2);
        const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
        painter.fillRect(box.adjusted(-2, 0, 2, 0), colour::paper);
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

// The circles' names, styles and diameters in a row across `room`, wrapped where it is full; the
// height it takes. Draws only when `paint`.
double legend(QPainter& painter, const MeasurementDrawing& d, const QRectF& room, double unitsPerMm, bool paint)
{
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = metrics.height();
    // The line sample, the space after it and between entries, in millimetres of the device.
    const double sample = 7 * unitsPerMm, space = 1.2 * unitsPerMm, gap = 4 * unitsPerMm;
    double x = room.left(), y = room.top();
    for (const GearCircle& c : d.circles) {
        const QString text = QString::fromUtf8(c.name) + QStringLiteral(" ") + fixed(c.diameter);
        const double width = sample + space + metrics.horizontalAdvance(text);
        if (x > room.left() && x + width > room.right()) {
            x = room.left();
            y += lineHeight;
        }
        if (paint) {
            painter.setPen(ui::pen(circleColour(c.role), line::mediumMm, unitsPerMm, circleStyle(c.role)));
            painter.drawLine(QPointF(x, y + lineHeight / 2), QPointF(x + sample, y + lineHeight / 2));
            painter.setPen(colour::text);
            painter.drawText(QRectF(x + sample + space, y, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        x += width + gap;
    }
    return y + lineHeight - room.top();
}

}  // namespace

void paintMeasurementPanels(QPainter& painter, const QRectF& area, const MeasurementDrawing& drawing, bool pinWarns,
                            bool spanWarns)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double deviceUnitsPerMm = pixelsPerMm(*painter.device());
    const QFontMetricsF metrics(painter.font());
    if (!drawing.drawable) {
        painter.setPen(colour::quietText);
        painter.drawText(area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromStdString(drawing.reason));
        painter.restore();
        return;
    }
    // The notes below both panels, as many lines as they need.
    const QRectF notesRoom = area.adjusted(6, 0, -6, 0);
    const double legendHeight = legend(painter, drawing, notesRoom, deviceUnitsPerMm, false) + 4;
    // The notes wrapped; where they would take more than a third of a small drawing, a line each.
    QStringList lines;
    for (const std::string& note : drawing.notes) lines << QString::fromStdString(note);
    QString notes = lines.join(QLatin1Char('\n'));
    double notesHeight = notes.isEmpty() ? 0 : metrics.boundingRect(notesRoom, Qt::TextWordWrap, notes).height() + 4;
    if (notesHeight > area.height() / 3) {
        for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, notesRoom.width());
        const int fit = std::max(0, static_cast<int>(area.height() / 3 / metrics.height()));
        while (lines.size() > fit) lines.removeLast();
        notes = lines.join(QLatin1Char('\n'));
        notesHeight = lines.isEmpty() ? 0 : static_cast<double>(lines.size()) * metrics.height() + 4;
    }
    const QRectF panelsArea = area.adjusted(0, 0, 0, -notesHeight - legendHeight);

    // The whole gear to the left, the first pin's space close up to the right, each to scale.
    const double half = panelsArea.width() / 2;
    const QRectF panels[] = {
        QRectF(panelsArea.left(), panelsArea.top(), half, panelsArea.height()),
        QRectF(panelsArea.left() + half, panelsArea.top(), panelsArea.width() - half, panelsArea.height())};
    const double radii[] = {drawing.extent, drawing.focusRadius};
    const QPointF centres[] = {QPointF(0, 0), qt(drawing.focus)};
    const QString captions[] = {QStringLiteral("全齿轮（端面，按比例）"), QStringLiteral("量棒处放大")};
    const double margin = metrics.height() + 4;
    for (int i = 0; i < 2; ++i) {
        const QRectF inner = panels[i].adjusted(6, margin, -6, -6);
        // The whole gear leaves room above and below for the values of M and W beside their lines.
        const double labels = i == 0 ? 2 * (metrics.height() + 2) : 0;
        const double scale = std::min(inner.width(), inner.height() - labels) / (2 * radii[i]);
        if (!(scale > 0) || !std::isfinite(scale)) continue;
        painter.save();
        painter.setClipRect(panels[i]);
        painter.translate(inner.center());
        painter.scale(scale, scale);
        painter.translate(-centres[i]);
        const QTransform toDevice = painter.transform();
        paintMeasurement(painter, drawing, pinWarns, spanWarns, deviceUnitsPerMm / scale);
        painter.resetTransform();
        painter.setTransform(QTransform());
        painter.restore();
        painter.save();
        painter.setClipRect(panels[i]);
        // The painter's own transform before the panel's, for the labels in device units.
        paintDimensionLabels(painter, drawing, toDevice * painter.transform().inverted());
        painter.restore();
        painter.setPen(colour::text);
        painter.drawText(panels[i].adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(captions[i], Qt::ElideRight, panels[i].width() - 8));
    }
    legend(painter, drawing, QRectF(notesRoom.left(), panelsArea.bottom() + 2, notesRoom.width(), legendHeight),
           deviceUnitsPerMm, true);
    painter.setPen(ui::pen(colour::rule, line::thinMm, deviceUnitsPerMm));
    painter.drawLine(QPointF(panelsArea.left() + half, panelsArea.top()),
                     QPointF(panelsArea.left() + half, panelsArea.bottom()));
    if (!notes.isEmpty()) {
        painter.setPen(colour::quietText);
        painter.drawText(QRectF(notesRoom.left(), panelsArea.bottom() + legendHeight, notesRoom.width(), notesHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes);
    }
    painter.restore();
}

MeasurementView::MeasurementView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("measurementView"));
    setMinimumSize(200, 150);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour::paper);
    setPalette(p);
}

void MeasurementView::setDrawing(const MeasurementDrawing& drawing, bool pinWarns, bool spanWarns)
{
    drawing_ = drawing;
    pinWarns_ = pinWarns;
    spanWarns_ = spanWarns;
    update();
}

void MeasurementView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMeasurementPanels(painter, rect(), drawing_, pinWarns_, spanWarns_);
}

namespace {

// The list asks for the height of all its rows, so that the window opens showing every one.
class CheckList final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    QSize sizeHint() const override
    {
        int height = horizontalHeader()->height() + 2 * frameWidth();
        for (int r = 0; r < rowCount(); ++r) height += rowHeight(r);
        if (horizontalScrollBar()->isVisible()) height += horizontalScrollBar()->height();
        return {QTableWidget::sizeHint().width(), height};
    }
};

QLineEdit* typedBox(const char* name, const QString& placeholder, const QString& tip)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromUtf8(name));
    box->setPlaceholderText(placeholder);
    box->setToolTip(tip);
    box->setMinimumWidth(64);  // a diameter's few digits; the font's widest glyph would ask for more
    return box;
}

QLabel* caption(const QString& text, QLineEdit* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

CheckWindow::CheckWindow(QWidget* sheet) : sheet_(sheet)
{
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(QStringLiteral("测量校核"));

    view_ = new MeasurementView;
    table_ = new CheckList(0, 4);
    table_->setObjectName(QStringLiteral("checkList"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("结论"), QStringLiteral("建议")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    table_->setTabKeyNavigation(false);  // Tab leaves the list for the typed inputs

    tip_ = typedBox("tipDiameter", QStringLiteral("按标准齿高"),
                    QStringLiteral("齿顶圆直径 da，mm；空着时按标准齿高假定"));
    root_ = typedBox("rootDiameter", QStringLiteral("按 h*fP"),
                     QStringLiteral("齿根圆直径 df，mm；空着时按基本齿条齿根高系数 h*fP 假定"));
    form_ = typedBox("formDiameter", QStringLiteral("按基本齿条"),
                     QStringLiteral("齿根形成圆直径 dFf，mm：齿廓渐开线的起点；空着时由基本齿条算出（内齿轮取 df）"));
    toolDedendum_ = typedBox(
        "toolDedendum", QStringLiteral("%1（默认）").arg(geometry::standardBasicRack.dedendum),
        QStringLiteral("基本齿条齿根高系数 h*fP；空着时按标准齿廓取 %1").arg(geometry::standardBasicRack.dedendum));
    toolTipRadius_ = typedBox("toolTipRadius", QStringLiteral("%1（默认）").arg(geometry::standardBasicRack.tipRadius),
                              QStringLiteral("基本齿条齿根圆角半径系数 ρ*fP；空着时按标准齿廓取 %1")
                                  .arg(geometry::standardBasicRack.tipRadius));
    inputs_ = new QGridLayout;
    captions_ = {caption(QStringLiteral("齿顶圆直径 da"), tip_), caption(QStringLiteral("齿根圆直径 df"), root_),
                 caption(QStringLiteral("齿根形成圆 dFf"), form_),
                 caption(QStringLiteral("基本齿条齿根高系数 h*fP"), toolDedendum_),
                 caption(QStringLiteral("齿根圆角半径系数 ρ*fP"), toolTipRadius_)};
    arrangeInputs(true);
    notice_ = new QLabel;
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setWordWrap(true);
    QPalette warning = notice_->palette();
    warning.setColor(QPalette::WindowText, colour::warningText);
    notice_->setPalette(warning);
    notice_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The drawing and the list share their room as the user drags between them.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("drawingAndList"));
    splitter->addWidget(view_);
    splitter->addWidget(table_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
    layout->addLayout(inputs_);
    layout->addWidget(notice_);

    setTabOrder(table_, tip_);
    setTabOrder(tip_, root_);
    setTabOrder(root_, form_);
    setTabOrder(form_, toolDedendum_);
    setTabOrder(toolDedendum_, toolTipRadius_);
    for (QLineEdit* box : {tip_, root_, form_, toolDedendum_, toolTipRadius_})
        connect(box, &QLineEdit::textEdited, this, &CheckWindow::typedEdited);
    for (QLineEdit* box : {tip_, root_, form_, toolDedendum_, toolTipRadius_})
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (signalsBlocked()) return;
            emit typedDiametersChanged();
        });
}

void CheckWindow::typedEdited()
{
    // The user types again: what a change of gear cleared is history.
    cleared_.clear();
}

bool CheckWindow::refusesTip() const
{
    const checks::Length typedTip = checks::readNumber(tip_->text().toStdString());
    const checks::Length typedRoot = checks::readNumber(root_->text().toStdString());
    if (!typedTip && !typedRoot) return false;
    const checks::Length tip = typedTip ? typedTip : assumedTip_;
    const checks::Length root = typedRoot ? typedRoot : assumedRoot_;
    if (!tip || !root) return false;
    // Outside the tip circle lies beyond the root circle, inside within it.
    return internal_ ? *tip >= *root : *tip <= *root;
}

TypedTexts CheckWindow::typedTexts() const
{
    TypedTexts typed{tip_->text().toStdString(), root_->text().toStdString(), toolDedendum_->text().toStdString(),
                     toolTipRadius_->text().toStdString(), form_->text().toStdString()};
    lastRefused_ = refusesTip();
    if (lastRefused_) typed.tip = typed.root = {};
    return typed;
}

QString CheckWindow::typedTip() const { return tip_->text(); }
QString CheckWindow::typedRoot() const { return root_->text(); }
QString CheckWindow::notice() const { return notice_->isHidden() ? QString() : notice_->text(); }

void CheckWindow::showNotice()
{
    QStringList lines;
    if (!cleared_.isEmpty()) lines << cleared_;
    if (refusedTip_) {
        lines << (internal_ ? QStringLiteral("内齿轮的齿顶圆直径须小于齿根圆直径：输入的 da、df 未采用，按假定值校核")
                            : QStringLiteral("齿顶圆直径须大于齿根圆直径：输入的 da、df 未采用，按假定值校核"));
    }
    // A text that holds no number counts as not typed: say so, the box would otherwise look used.
    QStringList unread;
    const std::pair<const QLineEdit*, const char*> boxes[] = {
        {tip_, "da"}, {root_, "df"}, {form_, "dFf"}, {toolDedendum_, "h*fP"}, {toolTipRadius_, "ρ*fP"}};
    for (const auto& [box, name] : boxes) {
        if (!box->text().trimmed().isEmpty() && !checks::readNumber(box->text().toStdString()))
            unread << QString::fromUtf8(name);
    }
    if (!unread.isEmpty())
        lines << QStringLiteral("%1 的输入不是数字：按默认或假定值").arg(unread.join(QStringLiteral("、")));
    notice_->setText(lines.join(QLatin1Char('\n')));
    notice_->setVisible(!lines.isEmpty());
}

void CheckWindow::setContent(const CheckContent& content)
{
    internal_ = content.internal;
    setWindowTitle(content.internal ? QStringLiteral("测量校核 — 内齿轮") : QStringLiteral("测量校核 — 外齿轮"));
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};

    // The typed inputs belong to the gear they were typed for: another gear clears them, and the
    // sheet is asked for checks without them once this content is shown.
    bool askAgain = false;
    if (haveGear_ && content.gear != gear_) {
        QStringList had;
        const std::pair<QLineEdit*, QString> boxes[] = {{tip_, QStringLiteral("da")},
                                                        {root_, QStringLiteral("df")},
                                                        {form_, QStringLiteral("dFf")},
                                                        {toolDedendum_, QStringLiteral("h*fP")},
                                                        {toolTipRadius_, QStringLiteral("ρ*fP")}};
        for (const auto& [box, name] : boxes) {
            if (!box->text().isEmpty()) had << name;
        }
        if (had.isEmpty()) cleared_.clear();  // what an earlier gear's change cleared is history
        if (!had.isEmpty()) {
            for (const auto& [box, name] : boxes) {
                const QSignalBlocker quiet(box);
                box->clear();
            }
            cleared_ = QStringLiteral("齿轮数据（z、m、α、β）已改变：已清除为上一齿轮输入的 %1")
                           .arg(had.join(QStringLiteral("、")));
            assumedTip_.reset();
            assumedRoot_.reset();
            askAgain = true;
        }
    }
    gear_ = content.gear;
    haveGear_ = true;
    if (content.tipAssumed) assumedTip_ = content.tip;
    if (content.rootAssumed) assumedRoot_ = content.root;
    // The typed tip was judged against the circles known when the checks were asked for; with this
    // content's circles the judgement may differ.
    refusedTip_ = refusesTip();
    if (refusedTip_ != lastRefused_) askAgain = true;
    showNotice();

    const bool moreRows = static_cast<int>(content.rows.size()) > table_->rowCount();
    table_->setRowCount(static_cast<int>(content.rows.size()));
    for (int i = 0; i < static_cast<int>(content.rows.size()); ++i) {
        const CheckRow& row = content.rows[static_cast<std::size_t>(i)];
        const QString value = row.unit.isEmpty() ? row.value : row.value + QLatin1Char(' ') + row.unit;
        const QString cells[] = {row.name, value, row.verdict, row.advice};
        for (int column = 0; column < 4; ++column) {
            QTableWidgetItem* item = table_->item(i, column);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(i, column, item);
            }
            item->setText(cells[column]);
            if (row.warns) {
                item->setForeground(colour::warningText);
            } else {
                item->setData(Qt::ForegroundRole, QVariant());  // the palette's text colour
            }
            item->setToolTip(cells[column]);
        }
    }
    // The first three columns as wide as their texts, the advice in the rest.
    for (int column = 0; column < 3; ++column) table_->resizeColumnToContents(column);
    table_->updateGeometry();
    if (moreRows && placed_) keepListInView();
    view_->setDrawing(content.drawing, content.pinWarns, content.spanWarns);
    if (askAgain && depth_ == 1) emit typedDiametersChanged();
}

// A window shorter than it asks for keeps every row of the list in view and gives the drawing what
// is left, down to the drawing's least height.
void CheckWindow::keepListInView()
{
    auto* splitter = findChild<QSplitter*>(QStringLiteral("drawingAndList"));
    if (!splitter) return;
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1), list = table_->sizeHint().height();
    if (total > 0 && sizes.value(1) < list) {
        const int drawing = std::max(total - list, view_->minimumHeight());
        splitter->setSizes({drawing, total - drawing});
    }
}

// The five inputs in two columns, or in one where the window is narrow (a small screen at 2x).
void CheckWindow::arrangeInputs(bool twoColumns)
{
    twoColumns_ = twoColumns;
    QLineEdit* const boxes[] = {tip_, root_, form_, toolDedendum_, toolTipRadius_};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        inputs_->removeWidget(captions_[i]);
        inputs_->removeWidget(boxes[i]);
    }
    for (int i = 0; i < 5; ++i) {
        const int row = twoColumns ? i % 3 : i, column = twoColumns ? 2 * (i / 3) : 0;
        inputs_->addWidget(captions_[static_cast<std::size_t>(i)], row, column);
        inputs_->addWidget(boxes[static_cast<std::size_t>(i)], row, column + 1);
    }
    for (int column = 0; column < 4; ++column)
        inputs_->setColumnStretch(column, column % 2 == 1 && (twoColumns || column == 1) ? 1 : 0);
}

void CheckWindow::resizeEvent(QResizeEvent* event)
{
    const bool wide = event->size().width() >= twoColumnWidth;
    if (wide != twoColumns_) arrangeInputs(wide);
    QWidget::resizeEvent(event);
}

void CheckWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        placeBesideSheet();
    }
    QWidget::showEvent(event);
}

// Beside the sheet on the side with more room, inside the screen's available area, as large as the
// list and the drawing ask for when the screen holds it.
void CheckWindow::placeBesideSheet()
{
    if (!sheet_) {
        // The sheet whose check window this is.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* sheet = qobject_cast<SheetWindow*>(window); sheet && sheet->checkWindow() == this) sheet_ = sheet;
        }
    }
    QScreen* screen = sheet_ ? sheet_->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    // The window manager's frame is not known before the window is shown: the sheet's is the best guess.
    QMargins frame(0, 0, 0, 0);
    if (sheet_ && sheet_->isVisible()) {
        const QRect outer = sheet_->frameGeometry(), inner = sheet_->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QSize wanted = sizeHint().expandedTo(QSize(640, 0));
    // The least size with the inputs in one column, as a narrow window lays them out.
    arrangeInputs(false);
    layout()->activate();
    const QSize least = minimumSizeHint();
    const int maxWidth = avail.width() - frame.left() - frame.right();
    const int maxHeight = avail.height() - frame.top() - frame.bottom();
    int width = std::min(wanted.width(), maxWidth);
    const int height = std::max(std::min(wanted.height(), maxHeight), std::min(least.height(), maxHeight));

    int x = avail.left(), y = avail.top();
    if (sheet_ && sheet_->isVisible()) {
        const QRect s = sheet_->frameGeometry();
        const int right = avail.right() - s.right(), left = s.left() - avail.left();
        const int gap = 4;  // the frames' outer edges, which the guess may miss by a pixel
        const int room = std::max(right, left) - frame.left() - frame.right() - gap;
        width = std::max(std::min(width, room), std::min(least.width(), maxWidth));
        const int outerWidth = width + frame.left() + frame.right();
        x = right >= left ? s.right() + 1 + gap : s.left() - outerWidth - gap;
        y = s.top();
    }
    arrangeInputs(width >= twoColumnWidth);
    layout()->activate();
    resize(width, height);
    layout()->activate();
    keepListInView();
    const int outerWidth = width + frame.left() + frame.right(), outerHeight = height + frame.top() + frame.bottom();
    x = std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - outerWidth));
    y = std::clamp(y, avail.top(), std::max(avail.top(), avail.bottom() + 1 - outerHeight));
    move(x, y);
    // A move to where a new window already stands changes nothing, and the window manager would
    // then place it by its own rule: ask for the place itself.
    if (QWindow* window = windowHandle()) window->setFramePosition(QPoint(x, y));
}

}  // namespace gear::ui
