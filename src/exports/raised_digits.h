#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

class QFont;
class QPainter;
class QPointF;

namespace sorvanta::exports {

// A line of the PDF whose raised digits ("10⁹") the font's own face lacks, those digits
// written plain and marked to be set as superscripts: the face's own digits, smaller and
// raised. Left to the font's fallback they would bring a second face into the file, and the
// PDF writer lists a file's faces in an order that changes from one run of the program to
// the next; with one face the same plan is the same bytes from the window and the command
// line. Each character keeps its place, so a line's positions stand for the text's.
struct RaisedDigits {
    QString text;
    QList<QTextLayout::FormatRange> raised;
};

RaisedDigits LowerMissingRaisedDigits(const QString& text, const QFont& font);

// Draws a line in the painter's font and pen, its baseline at `baseline`, raised digits set
// as LowerMissingRaisedDigits says.
void DrawLine(QPainter& painter, QPointF baseline, const QString& text);

} // namespace sorvanta::exports
