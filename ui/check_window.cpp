#include "ui/check_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "ui/controls.h"

namespace gear::ui {
namespace {

const QColor steel{150, 165, 182};
const QColor steelEdge{60, 72, 88};
const QColor pinColour{255, 170, 60, 170};
const QColor badColour{220, 40, 40};

QPointF qt(const drawing::Point& p) { return {p.x, -p.y}; }  // y up on the drawing

// Draws the measurement with `scale` pixels per millimetre about `centre` (drawing coordinates).
void paintMeasurement(QPainter& painter, const drawing::MeasurementDrawing& d, bool pinWarns, bool spanWarns,
                      double pixelsPerMm)
{
    const double hair = 1.0 / pixelsPerMm;  // one pixel
    QPainterPath gear;
    gear.setFillRule(Qt::OddEvenFill);
    if (d.internal) gear.addEllipse(QPointF(0, 0), d.outerRadius, d.outerRadius);
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(d.outline.size()));
    for (const auto& p : d.outline) outline << qt(p);
    gear.addPolygon(outline);
    gear.closeSubpath();
    painter.setPen(QPen(steelEdge, hair));
    painter.setBrush(steel);
    painter.drawPath(gear);

    // The circles: reference dash-dot, base dotted, tip and root thin.
    painter.setBrush(Qt::NoBrush);
    auto circle = [&](double r, const QColor& colour, Qt::PenStyle style) {
        QPen pen(colour, hair);
        pen.setStyle(style);
        painter.setPen(pen);
        painter.drawEllipse(QPointF(0, 0), r, r);
    };
    circle(d.referenceRadius, QColor(30, 90, 200), Qt::DashDotLine);
    circle(d.baseRadius, QColor(20, 140, 60), Qt::DotLine);
    circle(d.tipRadius, QColor(90, 90, 90), Qt::SolidLine);
    circle(d.rootRadius, QColor(90, 90, 90), Qt::DashLine);

    for (const auto& pin : d.pins) {
        painter.setPen(QPen(pinWarns ? badColour : QColor(140, 80, 0), 1.5 * hair));
        painter.setBrush(pinWarns ? QColor(255, 120, 120, 170) : pinColour);
        painter.drawEllipse(qt(pin.centre), pin.radius, pin.radius);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(badColour);
    for (const auto& p : d.contacts) painter.drawEllipse(qt(p), 2.5 * hair, 2.5 * hair);

    painter.setPen(QPen(spanWarns ? badColour : QColor(30, 30, 30), 2.5 * hair));
    for (const auto& a : d.anvils) painter.drawLine(qt(a.a), qt(a.b));
    painter.setPen(QPen(QColor(30, 30, 160), hair));
    for (const auto& s : d.dimensions) {
        painter.drawLine(qt(s.a), qt(s.b));
        for (const auto& end : {s.a, s.b}) painter.drawEllipse(qt(end), 2 * hair, 2 * hair);
    }
}

}  // namespace

MeasurementView::MeasurementView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("measurementView"));
    setMinimumSize(240, 140);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void MeasurementView::setDrawing(const drawing::MeasurementDrawing& drawing, bool pinWarns, bool spanWarns)
{
    drawing_ = drawing;
    pinWarns_ = pinWarns;
    spanWarns_ = spanWarns;
    update();
}

void paintMeasurementPanels(QPainter& painter, const QRectF& area, const drawing::MeasurementDrawing& drawing,
                            bool pinWarns, bool spanWarns)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!drawing.drawable) {
        painter.setPen(Qt::darkGray);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("齿轮数据不全，无法绘图"));
        return;
    }
    // The whole gear to the left, the first pin's space close up to the right, each to scale.
    const double half = area.width() / 2;
    const QRectF panels[] = {QRectF(area.left(), area.top(), half, area.height()),
                             QRectF(area.left() + half, area.top(), area.width() - half, area.height())};
    const double radii[] = {drawing.extent, drawing.focusRadius};
    const QPointF centres[] = {QPointF(0, 0), qt(drawing.focus)};
    const QString captions[] = {QStringLiteral("全齿轮"), QStringLiteral("量棒处放大")};
    const double margin = painter.fontMetrics().height() + 4;
    for (int i = 0; i < 2; ++i) {
        const QRectF inner = panels[i].adjusted(6, margin, -6, -6);
        const double scale = std::min(inner.width(), inner.height()) / (2 * radii[i]);
        painter.save();
        painter.setClipRect(panels[i]);
        painter.translate(inner.center());
        painter.scale(scale, scale);
        painter.translate(-centres[i]);
        paintMeasurement(painter, drawing, pinWarns, spanWarns, scale);
        painter.restore();
        painter.setPen(Qt::black);
        painter.drawText(panels[i].adjusted(6, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, captions[i]);
    }
    painter.setPen(QColor(200, 200, 200));
    painter.drawLine(QPointF(area.left() + half, area.top()), QPointF(area.left() + half, area.bottom()));
}

void MeasurementView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMeasurementPanels(painter, rect(), drawing_, pinWarns_, spanWarns_);
}

CheckWindow::CheckWindow()
{
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(QStringLiteral("测量校核"));
    resize(640, 720);

    view_ = new MeasurementView;
    table_ = new QTableWidget(0, 4);
    table_->setObjectName(QStringLiteral("checkList"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("项目"), QStringLiteral("数值"), QStringLiteral("结论"), QStringLiteral("建议")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);

    tip_ = new QLineEdit;
    tip_->setObjectName(QStringLiteral("tipDiameter"));
    tip_->setPlaceholderText(QStringLiteral("按标准齿高假定"));
    tip_->setToolTip(QStringLiteral("齿顶圆直径 da，mm；空着时按标准齿高假定"));
    root_ = new QLineEdit;
    root_->setObjectName(QStringLiteral("rootDiameter"));
    root_->setPlaceholderText(QStringLiteral("按标准齿高假定"));
    root_->setToolTip(QStringLiteral("齿根圆直径 df，mm；空着时按标准齿高假定"));
    auto* diameters = new QFormLayout;
    diameters->addRow(QStringLiteral("齿顶圆直径"), tip_);
    diameters->addRow(QStringLiteral("齿根圆直径"), root_);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(view_);
    splitter->addWidget(table_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addLayout(diameters);

    connect(tip_, &QLineEdit::textChanged, this, &CheckWindow::typedDiametersChanged);
    connect(root_, &QLineEdit::textChanged, this, &CheckWindow::typedDiametersChanged);
}

void CheckWindow::setContent(const CheckContent& content)
{
    table_->setRowCount(static_cast<int>(content.rows.size()));
    for (int i = 0; i < static_cast<int>(content.rows.size()); ++i) {
        const CheckRow& row = content.rows[static_cast<std::size_t>(i)];
        const QString cells[] = {row.name, row.value, row.verdict, row.advice};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (row.warns) item->setForeground(badColour);
            table_->setItem(i, column, item);
        }
    }
    table_->resizeColumnsToContents();
    view_->setDrawing(content.drawing, content.pinWarns, content.spanWarns);
}

QString CheckWindow::typedTip() const { return tip_->text(); }
QString CheckWindow::typedRoot() const { return root_->text(); }

}  // namespace gear::ui
