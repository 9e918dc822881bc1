#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <functional>
#include <optional>

namespace testsupport {

class SlaveBay;

// The board at the far end of the serial line, as far as the host can tell: a register file that
// answers write, read and character frames. Transport-free: bytes go in through feed(), answers
// come out through the answer sink (or pile up for takeAnswers() when there is none).
class SimBoard
{
public:
    enum Command : quint8
    {
        WriteRegisters = 0x30,
        ReadRegisters = 0x31,
        Characters = 0x40,
        // The same commands with the top bit set; the board treats them alike.
        WriteRegistersAlt = 0xB0,
        ReadRegistersAlt = 0xB1,
        CharactersAlt = 0xC0,
    };

    struct Answer
    {
        QList<QByteArray> chunks; // the bytes as they go on the line, split into deliveries
        int delayMs = 0;          // before the first chunk

        QByteArray bytes() const;
    };

    // What goes wrong with a reply. Fields combine; a default-made fault changes nothing.
    struct Fault
    {
        bool silent = false;                   // no answer at all
        std::optional<QByteArray> replacement; // these bytes instead of the right answer
        int chunkSize = 0;                     // > 0: the answer arrives in chunks of this size
        bool badReplyTrailer = false;          // read replies carry a wrong trailer
        int delayMs = 0;

        static Fault noAnswer();
        static Fault wrongAnswer(const QByteArray& bytes);
        static Fault wrongByte(quint8 byte);
        static Fault chunked(int size);
        static Fault corruptTrailer();
        static Fault delayed(int ms);
    };

    struct RegisterWrite
    {
        quint8 address;
        quint8 value;
        bool operator==(const RegisterWrite&) const = default;
    };

    static constexpr quint8 versionRegister = 0xFF;

    SimBoard();

    // Where answers go. Called from inside feed(); the sink decides when the host sees them.
    void setAnswerSink(std::function<void(const Answer&)> sink);
    QList<Answer> takeAnswers();

    // Bytes as they arrive from the host, however the line splits them.
    void feed(const QByteArray& bytes);
    // Bytes received that do not yet make up a whole frame.
    QByteArray pendingInput() const { return input_; }

    quint8 version() const { return version_; }
    void setVersion(quint8 version) { version_ = version; }
    // Register 0xFF reads as the firmware version whatever was written to it.
    quint8 reg(quint8 address) const;
    void setRegister(quint8 address, quint8 value) { registers_[address] = value; }

    // The answer to a frame whose trailer does not check out.
    void setRejectAnswer(const QByteArray& bytes) { rejectAnswer_ = bytes; }

    // With a bay, the board is a master: slave probes go to the bay. nullptr: a board alone.
    void setSlaveBay(SlaveBay* bay) { bay_ = bay; }

    void injectOnce(const Fault& fault) { onceFaults_.append(fault); }
    void injectAlways(const Fault& fault) { persistentFault_ = fault; }
    void clearFaults();

    // Every complete frame, trailer included, good or bad.
    const QList<QByteArray>& frames() const { return frames_; }
    const QList<QByteArray>& rejectedFrames() const { return rejected_; }
    const QList<RegisterWrite>& writes() const { return writes_; }
    QByteArray characters() const { return characters_; }
    // Bytes skipped because they could not start a frame.
    QByteArray discarded() const { return discarded_; }
    void clearLogs();

    // Total frame length, trailer included, for a frame starting with these two bytes; 0 if the
    // command byte starts no frame.
    static int frameLength(quint8 command, quint8 countByte);
    // A character frame's length, trailer included, found in the bytes received so far; 0 while
    // its trailer has not arrived.
    static int characterFrameLength(const QByteArray& bytes);

private:
    static bool isCharacters(quint8 command);
    void handleFrame(const QByteArray& frame);
    void answer(QByteArray bytes, bool isReadReply);
    Fault nextFault();

    std::array<quint8, 256> registers_{};
    quint8 version_ = 0x20;
    QByteArray input_;
    QByteArray rejectAnswer_;
    QList<Fault> onceFaults_;
    Fault persistentFault_;
    std::function<void(const Answer&)> sink_;
    SlaveBay* bay_ = nullptr;
    QList<Answer> unsent_;

    QList<QByteArray> frames_;
    QList<QByteArray> rejected_;
    QList<RegisterWrite> writes_;
    QByteArray characters_;
    QByteArray discarded_;
};

} // namespace testsupport
