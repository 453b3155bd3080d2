// The data table drawn to its sizes in mm (accuracy/table_layout.h): the same lines and texts as the
// DXF, painted with QPainter for the SVG file and the record.
#pragma once

#include <QFont>
#include <QString>

#ifndef Q_MOC_RUN
#include "accuracy/table_layout.h"
#endif

class QPainter;

namespace gear::ui {

// The table's texts in the long FangSong a drawing asks for, where one is installed, else Song.
QFont tableFont();

// The layout with its top left corner at the painter's origin, `unitsPerMm` painter units to a
// millimetre; the notes below the table included.
void paintDataTable(QPainter& painter, const accuracy::TableLayout& layout, double unitsPerMm,
                    const accuracy::TableSizes& sizes = {});

// The height of the layout with its notes, in mm.
double drawnHeight(const accuracy::TableLayout& layout);

// An SVG of the table at its sizes (its width and height in mm), titled `title`; false when the file
// cannot be written.
bool writeTableSvg(const accuracy::TableLayout& layout, const QString& path, const QString& title,
                   const accuracy::TableSizes& sizes = {});

}  // namespace gear::ui
