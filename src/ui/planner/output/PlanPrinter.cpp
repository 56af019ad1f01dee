// Sizes are in points and measured on the device itself, so the layout is
// the same at the preview's screen resolution and the PDF's 1200 dpi. A
// table too wide for the page gets a smaller font rather than cut cells;
// a list too long gets more pages, each with the header row again.
#include "PlanPrinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "CoreText.h"
#include "KelvaroVersion.h"
#include "MeridianColors.h"
#include "PaperPalette.h"
#include "PlannerDates.h"

namespace kelvaro {

namespace {

constexpr double TitlePoints = 15.0;
constexpr double LinePoints = 10.0;
constexpr double TablePoints = 10.0;
constexpr double SmallestTablePoints = 5.0;
// A day's table is read at the needle: never smaller than this; a cell too
// wide then wraps within its row.
constexpr double SmallestDayTablePoints = 9.0;
constexpr double MarginMillimetres = 15.0;
// The clock never takes more than this share of the page width.
constexpr double ClockWidthShare = 0.62;

QFont FontOf(double points, bool bold = false) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: "fingers" must stay f-i-n-g-e-r-s for a PDF search and
    // for text copied out of it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

int LinesIn(const QString& text) { return static_cast<int>(text.count(u'\n')) + 1; }

int MostLines(const QStringList& cells) {
    int most = 1;
    for (const QString& cell : cells) {
        most = std::max(most, LinesIn(cell));
    }
    return most;
}

// Column widths, fonts and row heights of a table fitted to a width.
struct TableGeometry {
    QFont Font;
    QFont Bold;
    std::vector<double> Widths;
    double Padding = 0;
    double RowHeight = 0;
    double HeaderHeight = 0;
};

double WidestLine(const QFontMetricsF& metrics, const QString& text) {
    double widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The table's width with no cell wrapped, at `points`.
double NaturalWidth(const PrintedTable& table, QPaintDevice& device, double points) {
    const QFontMetricsF metrics(FontOf(points, true), &device);
    const double padding = metrics.height() * 0.6;
    std::vector<double> widths(static_cast<std::size_t>(table.Header.size()), 0.0);
    const auto widen = [&](const QStringList& cells) {
        for (std::size_t c = 0; c < widths.size() && c < static_cast<std::size_t>(cells.size());
             ++c) {
            widths[c] = std::max(widths[c],
                                 WidestLine(metrics, cells[static_cast<qsizetype>(c)]) + padding);
        }
    };
    widen(table.Header);
    for (const QStringList& row : table.Rows) widen(row);
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

TableGeometry FitTable(const PrintedTable& table, double width, QPaintDevice& device,
                       double smallest) {
    const auto columns = static_cast<std::size_t>(table.Header.size());
    TableGeometry geometry;
    for (double points = TablePoints;; points -= 0.5) {
        geometry.Font = FontOf(points);
        geometry.Bold = FontOf(points, true);
        // Measured in bold throughout: the current row is bold too.
        const QFontMetricsF metrics(geometry.Bold, &device);
        geometry.Padding = metrics.height() * 0.6;
        geometry.Widths.assign(columns, 0.0);
        auto widen = [&](const QStringList& cells) {
            for (std::size_t c = 0; c < columns && c < static_cast<std::size_t>(cells.size());
                 ++c) {
                const double need =
                    WidestLine(metrics, cells[static_cast<qsizetype>(c)]) + geometry.Padding;
                geometry.Widths[c] = std::max(geometry.Widths[c], need);
            }
        };
        widen(table.Header);
        int rowLines = 1;
        for (const QStringList& row : table.Rows) {
            widen(row);
            rowLines = std::max(rowLines, MostLines(row));
        }
        const double total = std::accumulate(geometry.Widths.begin(), geometry.Widths.end(), 0.0);
        if (total <= width || points <= smallest) {
            // Spread what is left (or take what is missing) in proportion.
            const double scale = total > 0 ? width / total : 1.0;
            for (double& column : geometry.Widths) {
                column *= scale;
            }
            // Where columns had to give up width, their text wraps.
            double tallest = metrics.lineSpacing() * rowLines;
            if (total > width) {
                for (const QStringList& row : table.Rows) {
                    for (std::size_t c = 0; c < columns && c < static_cast<std::size_t>(row.size());
                         ++c) {
                        const QRectF room(0, 0, geometry.Widths[c] - geometry.Padding, 1e6);
                        tallest =
                            std::max(tallest, metrics
                                                  .boundingRect(room, Qt::TextWordWrap,
                                                                row[static_cast<qsizetype>(c)])
                                                  .height());
                    }
                }
            }
            geometry.RowHeight = tallest + geometry.Padding * 0.7;
            geometry.HeaderHeight =
                metrics.lineSpacing() * MostLines(table.Header) + geometry.Padding * 0.7;
            return geometry;
        }
    }
}

// `fills`, where given, colours each cell as its column's colour says.
void PaintRow(QPainter& painter, const TableGeometry& geometry, const QStringList& cells,
              double top, double height, bool bold, const std::vector<QColor>* fills = nullptr) {
    painter.setFont(bold ? geometry.Bold : geometry.Font);
    const QPen text = painter.pen();
    double left = 0;
    for (std::size_t c = 0; c < geometry.Widths.size(); ++c) {
        const QColor fill = fills != nullptr && c < fills->size() ? (*fills)[c] : QColor();
        if (fill.isValid()) {
            painter.fillRect(QRectF(left, top, geometry.Widths[c], height), fill);
            painter.setPen(MeridianTextColor(fill));
        } else {
            painter.setPen(text);
        }
        const QRectF cell(left + geometry.Padding / 2, top, geometry.Widths[c] - geometry.Padding,
                          height);
        if (static_cast<qsizetype>(c) < cells.size()) {
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             cells[static_cast<qsizetype>(c)]);
        }
        left += geometry.Widths[c];
    }
    painter.setPen(text);
}

void PaintHeader(QPainter& painter, const TableGeometry& geometry, const QStringList& header,
                 double top, double width) {
    const QPalette paper = PaperPalette();
    painter.fillRect(QRectF(0, top, width, geometry.HeaderHeight), paper.color(QPalette::Button));
    painter.setPen(paper.color(QPalette::Text));
    PaintRow(painter, geometry, header, top, geometry.HeaderHeight, true);
    painter.drawLine(QPointF(0, top + geometry.HeaderHeight),
                     QPointF(width, top + geometry.HeaderHeight));
}

// Rows first..last-1 under the header; returns the bottom.
double PaintRows(QPainter& painter, const TableGeometry& geometry, const PrintedTable& table,
                 std::size_t first, std::size_t last, double top, double width) {
    const QPalette paper = PaperPalette();
    PaintHeader(painter, geometry, table.Header, top, width);
    double y = top + geometry.HeaderHeight;
    for (std::size_t row = first; row < last; ++row) {
        painter.setPen(paper.color(QPalette::Text));
        PaintRow(painter, geometry, table.Rows[row], y, geometry.RowHeight,
                 static_cast<int>(row) == table.BoldRow,
                 row < table.Fills.size() ? &table.Fills[row] : nullptr);
        y += geometry.RowHeight;
        painter.setPen(QPen(paper.color(QPalette::Mid), 0));
        painter.drawLine(QPointF(0, y), QPointF(width, y));
    }
    return y;
}

// Title and lines at the top; returns where the next thing may start.
double PaintHeading(QPainter& painter, const PrintedPlan& plan, double width) {
    painter.setPen(PaperPalette().color(QPalette::Text));
    double y = 0;
    const auto paragraph = [&](const QString& text, const QFont& font) {
        painter.setFont(font);
        const QRectF room(0, y, width, 1e6);
        const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, text);
        painter.drawText(room, Qt::TextWordWrap, text);
        y += used.height();
    };
    paragraph(plan.Title, FontOf(TitlePoints, true));
    y += QFontMetricsF(FontOf(LinePoints), painter.device()).height() * 0.4;
    for (const QString& line : plan.Lines) {
        paragraph(line, FontOf(LinePoints));
    }
    return y + QFontMetricsF(FontOf(LinePoints), painter.device()).height() * 0.8;
}

void PaintPageNumber(QPainter& painter, const QRectF& page, int number, int pages) {
    painter.setFont(FontOf(LinePoints * 0.8));
    painter.setPen(PaperPalette().color(QPalette::Text));
    painter.drawText(
        page, Qt::AlignRight | Qt::AlignBottom,
        QCoreApplication::translate("PlanPrinter", "Page %1 of %2").arg(number).arg(pages));
}

// A day or a week: the table, with the clock above it or beside it.
void PaintTableAndClock(QPainter& painter, QPagedPaintDevice& device, const PrintedPlan& plan,
                        const QRectF& page, const TableGeometry& geometry, double y) {
    const double width = page.width();
    const double tableHeight =
        geometry.HeaderHeight + geometry.RowHeight * static_cast<double>(plan.Table.Rows.size());
    if (plan.Clock) {
        // The clock above the table, or beside a table of narrow cells
        // where that makes it larger: its labels are printed at no less
        // than the table's least size, so it is given what room the
        // page has.
        const double gap = geometry.RowHeight / 2;
        const double room = page.height() - y;
        const double above =
            std::max(0.0, std::min(width * ClockWidthShare, room - tableHeight - gap));
        PrintedTable narrow = plan.Table;
        if (!narrow.NarrowRows.empty()) narrow.Rows = narrow.NarrowRows;
        const double beside =
            std::min(room, width - NaturalWidth(narrow, device, TablePoints) - 2 * gap);
        const TableGeometry besideGeometry =
            FitTable(narrow, width - beside - 2 * gap, device, SmallestDayTablePoints);
        const double besideHeight =
            besideGeometry.HeaderHeight +
            besideGeometry.RowHeight * static_cast<double>(narrow.Rows.size());
        if (beside > above && besideHeight <= room) {
            OrganClock::Paint(painter, QRectF(0, y, beside, beside), *plan.Clock, PaperPalette(),
                              SmallestDayTablePoints);
            painter.save();
            painter.translate(beside + 2 * gap, 0);
            PaintRows(painter, besideGeometry, narrow, 0, narrow.Rows.size(), y,
                      width - beside - 2 * gap);
            painter.restore();
            return;
        }
        OrganClock::Paint(painter, QRectF((width - above) / 2, y, above, above), *plan.Clock,
                          PaperPalette(), SmallestDayTablePoints);
        y += above + gap;
    }
    PaintRows(painter, geometry, plan.Table, 0, plan.Table.Rows.size(), y, width);
}

// A list: as many rows per page as fit above the page number.
void PaintListPages(QPainter& painter, QPagedPaintDevice& device, const PrintedPlan& plan,
                    const QRectF& page, const TableGeometry& geometry, double y) {
    const double width = page.width();
    const double footer = QFontMetricsF(FontOf(LinePoints), &device).height() * 1.5;
    const auto rowsFrom = [&](double top) {
        const double room = page.height() - footer - top - geometry.HeaderHeight;
        return std::max<std::size_t>(
            1, static_cast<std::size_t>(std::floor(room / geometry.RowHeight)));
    };
    const std::size_t total = plan.Table.Rows.size();
    const std::size_t onFirst = rowsFrom(y);
    const std::size_t onOthers = rowsFrom(0);
    const int pages =
        total <= onFirst ? 1 : 1 + static_cast<int>((total - onFirst + onOthers - 1) / onOthers);
    std::size_t first = 0;
    for (int number = 1; number <= pages; ++number) {
        if (number > 1) {
            device.newPage();
            y = 0;
        }
        const std::size_t last = std::min(total, first + (number == 1 ? onFirst : onOthers));
        PaintRows(painter, geometry, plan.Table, first, last, y, width);
        PaintPageNumber(painter, page, number, pages);
        first = last;
    }
}

}  // namespace

void PreparePage(QPagedPaintDevice& device, const PrintedPlan& plan) {
    device.setPageOrientation(OrientationOf(plan));
    device.setPageMargins(
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
}

void PaintPlan(QPagedPaintDevice& device, const PrintedPlan& plan) {
    QPainter painter(&device);
    if (!painter.isActive()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The device's own size is its printable area, where the painter's origin is.
    const QRectF page(0, 0, device.width(), device.height());
    const double width = page.width();
    const double y = PaintHeading(painter, plan, width);
    const TableGeometry geometry =
        FitTable(plan.Table, width, device,
                 plan.Layout == PlanLayout::Day ? SmallestDayTablePoints : SmallestTablePoints);
    if (plan.Layout != PlanLayout::List) {
        PaintTableAndClock(painter, device, plan, page, geometry, y);
    } else {
        PaintListPages(painter, device, plan, page, geometry, y);
    }
}

QByteArray PdfOfPlan(const PrintedPlan& plan) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(plan.Title);
        writer.setCreator(QStringLiteral("Kelvaro ") + TextOf(KelvaroVersion));
        PreparePage(writer, plan);
        PaintPlan(writer, plan);
    }
    return buffer.data();
}

}  // namespace kelvaro
