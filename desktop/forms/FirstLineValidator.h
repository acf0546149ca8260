#pragma once

#include <QValidator>

// Keeps a one-line box to one line, as the classic desktop's one-line edit
// does: of the text pasted, dropped or committed by an input method, only
// what comes before its first line break (CR, LF, CRLF, U+2028, U+2029) goes
// in. Every other character is kept as it is, TAB included.
class FirstLineValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
