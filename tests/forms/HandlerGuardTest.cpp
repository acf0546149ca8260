/*
 * Checks that RunHandler lets no exception out and where each one goes: to the function given to
 * SetExceptionHandler or, with none set, to qWarning. One fixture collects Qt's warnings in a
 * list, the other the messages its own function receives. Both replace process-wide hooks, so
 * TearDown has to put them back.
 */
#include "HandlerGuard.h"

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Shared by the tests, since a Qt message handler is a plain function and cannot capture a
// fixture; SetUp empties it.
std::vector<std::string> warnings;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) {
        warnings.push_back(message.toStdString());
    }
}

std::string MessageOf(const std::exception_ptr& error) {
    // An exception_ptr can be inspected only by throwing it again.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "(not a std::exception)";
    }
}

// Without an installed handler, failures go to standard error (qWarning).
class DefaultHandler : public testing::Test {
protected:
    void SetUp() override {
        warnings.clear();
        previous_ = qInstallMessageHandler(CollectWarning);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_ = nullptr;
};

class InstalledHandler : public testing::Test {
protected:
    void SetUp() override {
        SetExceptionHandler(
            [this](std::exception_ptr error) { seen_.push_back(MessageOf(error)); });
    }
    // The installed function captures this, so it must go before the fixture does.
    void TearDown() override { SetExceptionHandler({}); }

    std::vector<std::string> seen_;
};

} // namespace

TEST_F(DefaultHandler, PrintsTheMessage) {
    RunHandler([] { throw std::runtime_error("Нет рисунка"); });
    EXPECT_EQ(warnings, std::vector<std::string>{"Нет рисунка"});
}

TEST_F(DefaultHandler, PrintsSomethingForAnExceptionOfAnyType) {
    RunHandler([] { throw 42; });
    // An int carries no message, so only the number of warnings is checked.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(DefaultHandler, DropsAbortQuietly) {
    RunHandler([] { throw Abort(); });
    EXPECT_TRUE(warnings.empty());
}

TEST_F(DefaultHandler, HandlerThatFailsItselfDoesNotEscape) {
    SetExceptionHandler([](std::exception_ptr) { throw std::logic_error("box failed"); });
    RunHandler([] { throw std::runtime_error("first"); });
    // This fixture's TearDown restores just the message handler, so the throwing function is
    // removed here.
    SetExceptionHandler({});
    EXPECT_EQ(warnings, (std::vector<std::string>{"first", "box failed"}));
}

TEST_F(InstalledHandler, ReceivesWhatTheHandlerThrew) {
    RunHandler([] { throw std::runtime_error("first"); });
    RunHandler([] { throw std::out_of_range("second"); });
    EXPECT_EQ(seen_, (std::vector<std::string>{"first", "second"}));
}

TEST_F(InstalledHandler, IsNotCalledWhenNothingIsThrown) {
    int runs = 0;
    RunHandler([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(seen_.empty());
}
