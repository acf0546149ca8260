/*
 * Draws the instruction box from the outside in: yellow fill, sunken edge, scroll bar, then a
 * heading and paragraphs flowing down the remaining space. Nothing scrolls; the bar is just
 * painted. Each text block starts where the previous one really ended, so the wording can change
 * without new coordinates.
 */
#include "InstructionPanel.h"

#include "Bevels.h"
#include "PaintHelpers.h"

#include <QStringList>

namespace {

const QColor kPanelYellow{255, 255, 170};
constexpr int kScrollBarWidth = 17;
constexpr int kPadding = 8;
constexpr int kParagraphGap = 8;

const QString kHeading = QStringLiteral("Краткая инструкция к выполнению работы");

const QStringList kParagraphs{
    QStringLiteral("Программа генерирует числовые значения таких величин как: диаметр, длина, "
                   "название и плотность материала цилиндрического образца."),
    QStringLiteral("Для выполнения работы необходимо перенести сгенерированные программой значения "
                   "в таблицу листа оформления, который расположен на сайте и прилагается к каждой "
                   "лабораторной работе . Полное описание теории и порядок выполнения работы "
                   "приведены в \"Описание к выполнению лабораторной работы\"."),
    QStringLiteral("ПРИМЕЧАНИЕ. При расчетах величин необходимо перевести единицы измерения "
                   "величин в СИ."),
};

} // namespace

void DrawInstructionPanel(QPainter& painter, const QRect& panel) {
    painter.fillRect(panel, kPanelYellow);
    DrawSunkenEdge(painter, panel);
    // Skips the two rings of the sunken edge.
    const QRect inside = panel.adjusted(2, 2, -2, -2);
    DrawVerticalScrollBar(painter, QRect(inside.right() - kScrollBarWidth + 1, inside.top(),
                                         kScrollBarWidth, inside.height()));

    // The right side gives up the scroll bar as well as the padding: a panel 409 wide leaves 372
    // for text.
    QRect text = inside.adjusted(kPadding, kPadding, -kScrollBarWidth - kPadding, -kPadding);
    painter.save();
    painter.setPen(Qt::black);
    // drawText reports here the rectangle the wrapped text took up, which gives the next block its
    // top.
    QRect used;
    painter.setFont(LabFont(17, true));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kHeading, &used);
    text.setTop(used.bottom() + 1 + 2 * kParagraphGap);

    painter.setFont(LabFont(16));
    for (const QString& paragraph : kParagraphs) {
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, paragraph, &used);
        // setTop moves the top edge alone, so the bottom stays and the space left shrinks.
        text.setTop(used.bottom() + 1 + kParagraphGap);
    }
    painter.restore();
}
