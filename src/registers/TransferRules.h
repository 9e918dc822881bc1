#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace registers {

// A choice of the source popup ("Source") that is recorded: its command and its Val1, the index
// itself, which replays set back.
struct SourceChoice
{
    int index;
    const char* command;
    const char* val1;
};

// One internal register row as a transfer sees it: ticked or not, and its value field's text.
struct TransferRow
{
    bool ticked = false;
    QString text;
};

// The rules of the register transfer between the temporary registers (TREG0-TREG3) and the
// selected internal register rows, free of any widget. The destination popup ("Distination") and
// the source popup number their items alike: 0 heading, 1-4 TREG0-TREG3, 5 a dash item naming no
// register, 6 IREG.
class TransferRules
{
public:
    static constexpr int Dash = 5;
    static constexpr int Ireg = 6;
    static constexpr int Rows = 32;

    enum class Transfer
    {
        None,     // nothing changes
        Copy,     // TREG(S-1)'s decimal text into TREG(D-1) (nothing copied for S 0 and 5), then refit
        ToRows,   // TREG(S-1)'s bytes into the selected rows (S 5 names no register: refused)
        FromRows, // the selected rows into TREG(D-1)'s bytes
    };

    // The transfer a destination index d and a source index s call for. Indexes no item has take
    // part in nothing.
    static Transfer dispatch(int d, int s);

    // A register of width index 1, 2 or 3 (8, 16, 32 bits) fits 1, 2 or 4 selected rows; no
    // width, and every other count, fits nothing.
    static bool widthMatches(int width, int count);
    // The byte fields within a width, most significant first: [7:0] is byte 3, [31:24] byte 0.
    // Empty for no width.
    static QList<int> bytesWithin(int width);

    static int tickedCount(const std::array<TransferRow, Rows>& rows);
    // The texts placed into the ticked rows in ascending row order, the first text into the lowest
    // row; rows past the texts, and unticked rows, keep theirs. Texts move verbatim.
    static std::array<QString, Rows> place(const std::array<TransferRow, Rows>& rows,
                                           const QStringList& texts);
    // The texts of the first `count` ticked rows in ascending row order (fewer when fewer are ticked).
    static QStringList gather(const std::array<TransferRow, Rows>& rows, int count);

    // The recorded source choices: 0 "Select_source_TREGx", 1-4 TREG0-TREG3, 6 IREG. The dash item
    // records nothing: a row without a command would stop a later play.
    static const std::array<SourceChoice, 6>& sources();
    static const SourceChoice* source(int index);

    // Shown when a register's width does not fit the number of selected rows.
    static QString widthMismatchMessage();
};

} // namespace registers
