// A csv record keeps the text that follows S from one student to the next
// when their readings are the same. Whatever came before, each record must be
// the one a formatter writes for that student alone: a student whose a falls
// on the same kept text as another's (a and a + 256), readings that share a
// but not the drawn digits, a key that differs, and the decimal separator
// that needs quotes.
#include "OutputFormats.h"
#include "StudentReadings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

StudentReadings Student(std::string_view name, std::int64_t nameSum, std::uint32_t seed,
                        bool withKey) {
    RandomGenerator generator(seed);
    StudentReadings student{name, TakeReadings(nameSum, generator), {}};
    if (withKey) {
        student.key = ComputeAnswerKey(student.readings);
    }
    return student;
}

std::string RecordAlone(const StudentReadings& student, bool withKey, std::string_view separator) {
    ReportFormatter formatter(OutputFormat::Csv, withKey, separator);
    std::string record;
    formatter.Add(record, student);
    return record;
}

TEST(CsvRecord, IsTheSameAfterAnyOther) {
    for (const bool withKey : {false, true}) {
        const std::vector<StudentReadings> students = {
            Student("Петров Николай", -313, 1, withKey),
            Student("a + 256", 2873, 1, withKey),
            Student("Петров Николай again", -313, 1, withKey),
            Student("same a, other digits", 315, 7, withKey),
            Student("same a, S of the other sign", 317, 1, withKey),
            Student("a = 0", 5, 1, withKey),
            Student("a + 256 again", -2870, 1, withKey),
            Student("a + 512", 5433, 1, withKey),
            Student("back to the first", -313, 1, withKey),
        };
        for (const std::string_view separator : {",", ".", "\""}) {
            ReportFormatter formatter(OutputFormat::Csv, withKey, separator);
            for (const StudentReadings& student : students) {
                std::string record;
                formatter.Add(record, student);
                EXPECT_EQ(record, RecordAlone(student, withKey, separator))
                    << student.name << ", separator " << separator << (withKey ? ", key" : "");
            }
        }
    }
}

TEST(CsvRecord, KeyOnlyForStudentsThatHaveOne) {
    // The formatter's columns come from its own flag; a record follows the
    // student it is given, so a kept text with a key is not reused without.
    ReportFormatter formatter(OutputFormat::Csv, true, ".");
    std::string withKey, withoutKey;
    formatter.Add(withKey, Student("x", -313, 1, true));
    formatter.Add(withoutKey, Student("x", -313, 1, false));
    EXPECT_EQ(withoutKey, RecordAlone(Student("x", -313, 1, false), true, "."));
    EXPECT_NE(withKey, withoutKey);
}

} // namespace
