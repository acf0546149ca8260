/*
 * Runs a Python script on a workbook in a child process and turns the JSON it prints into an
 * object.
 */
#include "ReadXlsx.h"

#include "RunProcess.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

QJsonObject ReadBackWorkbook(const std::filesystem::path& workbook) {
    const ProcessResult result = RunProcess("/usr/bin/python3", {READ_XLSX, workbook.string()});
    // ASSERT_EQ would not compile in a function that returns a value, so a failure is recorded and
    // parsing goes on.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
}

QJsonObject ReadBackWorkbook(const std::filesystem::path& workbook, const std::string& sheet) {
    const ProcessResult result =
        RunProcess("/usr/bin/python3", {READ_XLSX, workbook.string(), sheet});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Output that is not a JSON object gives an empty one, with no error.
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).object();
}
