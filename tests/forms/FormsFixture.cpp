/*
 * Makes both windows before each test and destroys them after it, and gives the tests their means
 * of typing, pressing keys and taking images. Seeding comes before the windows are made, so
 * whatever they draw from the generator repeats from test to test. The key helpers differ in their
 * target: TypeText sends to a given widget, PressKey to the focused one.
 */
#include "FormsFixture.h"

#include "ProgramRandom.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>

void FormsTest::SetUp() {
    ProgramRandom.Seed(1);
    Form1 = new TForm1;
    Form2 = new TForm2;
}

void FormsTest::TearDown() {
    delete Form2;
    delete Form1;
    Form2 = nullptr;
    Form1 = nullptr;
}

void PrintTo(const QString& text, std::ostream* os) {
    QString shown;
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) {
            shown += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            shown += ch;
        }
    }
    *os << '"' << shown.toStdString() << '"';
}

bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        // For Latin letters and digits the key code is the upper-case character; the text sent
        // beside it carries the character really typed.
        const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(ch), Qt::NoModifier);
    }
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

QImage Render(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool WriteJpeg(QTemporaryFile& file, const QImage& image) {
    // Flushing matters because the tests read the file by name through another handle.
    return file.open() && image.save(&file, "JPG") && file.flush();
}
