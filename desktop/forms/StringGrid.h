#pragma once

#include <QTableWidget>

// A grid of text cells in the manner of a classic string grid. Row 0 and
// column 0 are fixed: they are drawn as raised header cells and can never be
// current or selected. The other cells can be made current and selected as one
// rectangle, with the mouse or the keyboard; nothing is editable. The current
// cell starts at column 1, row 1. Typing text moves nothing. Copy (Ctrl+C or
// the context menu) puts the selection on the clipboard as tab-separated text.
//
// Cells are addressed (column, row), as the readings are. Widths and heights
// are those of the cells; the 1-px grid line after each column and row comes
// on top, so the view's own sections are one pixel larger.
class StringGrid : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int defaultColWidth READ defaultColWidth WRITE setDefaultColWidth)
    Q_PROPERTY(int defaultRowHeight READ defaultRowHeight WRITE setDefaultRowHeight)

public:
    static constexpr int kFixedCols = 1;
    static constexpr int kFixedRows = 1;
    static constexpr int kGridLineWidth = 1;

    explicit StringGrid(QWidget* parent = nullptr);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    // What the cell tells about itself: its tooltip, and its description to
    // a screen reader.
    void setCellHelp(int col, int row, const QString& help);

    void setColWidth(int col, int width);

    int defaultColWidth() const;
    void setDefaultColWidth(int width);
    int defaultRowHeight() const;
    void setDefaultRowHeight(int height);

    bool isFixed(const QModelIndex& index) const;

    // The selected cells, or the current cell when nothing is selected: cells
    // joined by tabs, rows by newlines, each text without its leading spaces.
    QString selectionText() const;

    void selectAll() override;
    void keyboardSearch(const QString& search) override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint movableAreaOrigin() const;
    void startAtFirstMovableCell();
    void copySelection() const;

    // A press on a fixed cell is ignored, and so is the drag that follows it.
    bool pressOnFixedCell_ = false;
};
