/*
 * Paints the panel from the back forwards, then lets the text flow down it: each drawText reports
 * the rectangle it filled, and the next block starts below that. Only the top of the text
 * rectangle moves, so its width and its lower end stay fixed.
 */
#include "InstructionPanel.h"

#include "Bevels.h"
#include "PaintHelpers.h"

#include <QFile>
#include <QStringList>

namespace {

const QColor kPanelYellow{255, 255, 170};
constexpr int kScrollBarWidth = 17;
constexpr int kPadding = 8;
constexpr int kParagraphGap = 8;

// The heading, then the paragraphs, each a block of its own: the page
// shows the same text (desktop/resources/lab-instruction.txt).
QStringList InstructionBlocks() {
    // The Text flag turns CR LF into a single newline, without which the split at an empty line
    // would miss such breaks.
    QFile file(QStringLiteral(":/lab-instruction.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("The instruction is not compiled in");
    }
    // Trimming keeps newlines at either end from making empty blocks. Even an empty text splits
    // into one block, so takeFirst() has a heading to take.
    return QString::fromUtf8(file.readAll()).trimmed().split(QStringLiteral("\n\n"));
}

} // namespace

void DrawInstructionPanel(QPainter& painter, const QRect& panel) {
    painter.fillRect(panel, kPanelYellow);
    DrawSunkenEdge(painter, panel);
    const QRect inside = panel.adjusted(2, 2, -2, -2);
    DrawVerticalScrollBar(painter, QRect(inside.right() - kScrollBarWidth + 1, inside.top(),
                                         kScrollBarWidth, inside.height()));

    // The scroll bar's width comes off the right side as well as the padding, so the text never
    // runs under the bar.
    QRect text = inside.adjusted(kPadding, kPadding, -kScrollBarWidth - kPadding, -kPadding);
    painter.save();
    painter.setPen(Qt::black);
    QRect used;
    QStringList paragraphs = InstructionBlocks();
    const QString heading = paragraphs.takeFirst();
    painter.setFont(LabFont(17, true));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, heading, &used);
    // bottom() is the last row used, hence the + 1; a heading that ends at row 40 puts the first
    // paragraph at 40 + 1 + 16 = 57.
    text.setTop(used.bottom() + 1 + 2 * kParagraphGap);

    painter.setFont(LabFont(16));
    for (const QString& paragraph : paragraphs) {
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraph, &used);
        text.setTop(used.bottom() + 1 + kParagraphGap);
    }
    painter.restore();
}
