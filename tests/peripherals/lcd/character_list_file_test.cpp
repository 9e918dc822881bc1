/*
 * Feeds raw file contents to CharacterListFile::read through an in-memory buffer and compares the
 * rows that come back. Each expected row starts with its zero-based row number as text, followed
 * by the comma-separated fields of that line.
 */
#include "peripherals/lcd/CharacterListFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

using peripherals::lcd::CharacterListFile;

namespace {

QList<QStringList> readBytes(const QByteArray& bytes)
{
    // QBuffer takes a pointer to a non-const QByteArray, hence the copy; it is declared before the
    // buffer so that it outlives it.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return CharacterListFile::read(buffer);
}

QStringList row(std::initializer_list<const char*> cells)
{
    QStringList out;
    for (const char* c : cells)
        out.append(QString::fromUtf8(c));
    return out;
}

} // namespace

TEST(CharacterListFile, Rows)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QList<QStringList> rows;
    };
    // A line end closes a row without opening another, so "ABC\n" is one row and "A\n\n" is two,
    // yet an empty file still gives row 0 with one empty cell.
    const Case cases[] = {
        {"fields", "ABC\n\nDE,F\n", {row({"0", "ABC"}), row({"1", ""}), row({"2", "DE", "F"})}},
        {"empty file", "", {row({"0", ""})}},
        {"one line", "ABC\n", {row({"0", "ABC"})}},
        {"no final line end", "ABC\nD", {row({"0", "ABC"}), row({"1", "D"})}},
        {"CR LF", "ABC\r\nDE,F\r\n", {row({"0", "ABC"}), row({"1", "DE", "F"})}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "ABC\n",
         {row({"0", "ABC"})}},
        {"blanks kept", "  A B  ,x,\n", {row({"0", "  A B  ", "x", ""})}},
        {"UTF-8", "\xEF\xBD\xB1\xEF\xBD\xB2\n", {row({"0", "ｱｲ"})}},
        {"trailing empty line", "A\n\n", {row({"0", "A"}), row({"1", ""})}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readBytes(c.bytes), c.rows) << c.name;
}
