#pragma once

#include "ReportSession.h"
#include "ui_ReportWindow.h"

#include <QDialog>
#include <array>
#include <string>

class QComboBox;
class QPagedPaintDevice;
class QLabel;
class QLineEdit;
class QToolButton;

// «Обработка результатов»: the student's readings in a table, the method
// to set, and a row per step of the report sheet and the result line, where
// the student types the figure and reads its verdict as typed; «?» shows the
// step's formula with the student's numbers. The rules are the report's
// session (core/report/, ReportSession.h), shared with the web page; this
// window passes what is typed and chosen in and shows what it says.
class ReportWindow : public QDialog, public Ui::ReportWindow {
    Q_OBJECT

public:
    explicit ReportWindow(QWidget* parent = nullptr);

    void showReport(const Readings& readings, std::string decimalSeparator, std::string name);

    const ReportSession& session() const { return session_; }
    // The report sheet on the printer's pages; how many it took.
    int printReport(QPagedPaintDevice& device) const;
    QLineEdit* entryEdit(int entry) const { return rows_.at(static_cast<std::size_t>(entry)).edit; }
    QLabel* verdictLabel(int entry) const {
        return rows_.at(static_cast<std::size_t>(entry)).verdict;
    }
    QToolButton* hintButton(int entry) const {
        return rows_.at(static_cast<std::size_t>(entry)).hintButton;
    }
    QLabel* hintLabel(int entry) const { return rows_.at(static_cast<std::size_t>(entry)).hint; }
    QComboBox* methodChoice(MethodOption option) const {
        return options_.at(static_cast<std::size_t>(option));
    }

private:
    struct Row {
        QLineEdit* edit = nullptr;
        QLabel* verdict = nullptr;
        QToolButton* hintButton = nullptr;
        QLabel* hint = nullptr;
    };

    void buildMethod();
    void buildRows();
    void display();

    ReportSession session_;
    std::array<Row, kReportEntries> rows_{};
    std::array<QComboBox*, kMethodOptions> options_{};
    QLineEdit* givenCaliper_ = nullptr;
    QLineEdit* givenMicrometer_ = nullptr;
    bool displaying_ = false;
};
