/*
 * Checks the radio-control helpers without any device. It covers frequency texts built from
 * hundreds of hertz, from BCD bytes and from Kenwood replies, spot kilohertz normalising, the mode
 * tables, and the read, tune and window commands of each transceiver model. Each test is
 * table-driven: the helpers below build the exact bytes or text a radio would send or receive, and
 * a failing case prints its bytes in hex. Each model's CatProtocol comes from MakeCatProtocol,
 * while rigctld's commands come from a RigctldCommands object built directly.
 */
#include "radio/CatProtocol.h"
#include "callsign/Modes.h"
#include "radio/CatText.h"
#include "radio/Rigctld.h"
#include "radio/TrxModels.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Builds a byte array from integers, each kept as its low byte, so tables can list raw values such
// as 0x95 that would be awkward in string literals.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

// Lowercase hex bytes separated by spaces, e.g. Bytes({0x01, 0x41}) gives "01 41"; used in failure
// traces and to compare command bytes as readable text.
std::string Hex(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

// A reply of the model's length with the given bytes at the given places, zeros elsewhere.
QByteArray Reply(int length, std::initializer_list<std::pair<int, int>> bytes) {
    // Zero-filled, so only the listed positions matter; every position given must be below length.
    QByteArray reply(length, '\0');
    for (auto [at, value] : bytes)
        reply[at] = char(value);
    return reply;
}

// A Kenwood "IF" reply: the frequency in hertz and the mode character at 29.
QByteArray KenwoodReply(const char* hertz11, char mode) {
    // "IF" (2) plus 11 frequency digits plus 16 zeros is 29 characters, so the mode lands at index
    // 29; 7 zeros and ';' then bring the reply to 38, the Kenwood ReplyLength checked below.
    QByteArray reply = QByteArray("IF") + hertz11 + QByteArray(16, '0');
    reply += mode + QByteArray(7, '0') + ';';
    return reply;
}

// HundredHertzText takes a count of 100 Hz steps: 141985 is 14,198,500 Hz, shown as megahertz,
// kilohertz and the hundreds digit, "14.198.5".
TEST(CatTextTest, FrequencyTexts) {
    const std::pair<qint64, const char*> hundreds[] = {
        {141985, "14.198.5"}, {70500, "7.050.0"}, {1450000, "145.000.0"}, {18000, "1.800.0"}};
    for (auto [value, text] : hundreds)
        EXPECT_EQ(HundredHertzText(value), QString::fromLatin1(text)) << value;

    // The four bytes' eight BCD digits are read in order, so 01 41 95 00 gives 01419500, which is
    // 14.195.00 MHz, shown as "14.195.0"; at 144.300 and 432.100 MHz the text has no hundreds
    // digit.
    const std::pair<QByteArray, const char*> bcd[] = {
        {Bytes({0x01, 0x41, 0x95, 0x00}), "14.195.0"}, {Bytes({0x14, 0x43, 0x00, 0x00}), "144.300"},
        {Bytes({0x00, 0x70, 0x25, 0x50}), "7.025.5"},  {Bytes({0x00, 0x18, 0x00, 0x00}), "1.800.0"},
        {Bytes({0x43, 0x21, 0x00, 0x00}), "432.100"},
    };
    for (const auto& [bytes, text] : bcd)
        EXPECT_EQ(BcdFrequencyText(bytes), std::optional<QString>(QString::fromLatin1(text))) << Hex(bytes);
    // Rejected inputs: a nibble above 9 (0x4A, 0xF1), an all-zero frequency and a reply one byte
    // short.
    for (const QByteArray& garbage : {Bytes({0x01, 0x4A, 0x95, 0x00}), Bytes({0xF1, 0x41, 0x95, 0x00}),
                                      Bytes({0x00, 0x00, 0x00, 0x00}), Bytes({0x01, 0x41, 0x95})})
        EXPECT_EQ(BcdFrequencyText(garbage), std::nullopt) << Hex(garbage);

    // After the two-letter prefix, in either case, come eleven hertz digits: 00014195000 is
    // 14,195,000 Hz.
    const std::pair<const char*, const char*> kenwood[] = {
        {"IF00014195000", "14.195.0"}, {"IF00007025500", "7.025.5"},  {"IF00144300000", "144.300"},
        {"IF00001838000", "1.838.0"},  {"if00021074000", "21.074.0"},
    };
    for (auto [reply, text] : kenwood)
        EXPECT_EQ(KenwoodFrequencyText(reply), std::optional<QString>(QString::fromLatin1(text))) << reply;
    // Rejected inputs: a wrong prefix, a non-digit, too few digits and frequency zero.
    for (const char* garbage : {"IX00014195000", "IF0001419500x", "IF000141950", "IF00000000000"})
        EXPECT_EQ(KenwoodFrequencyText(garbage), std::nullopt) << garbage;
}

// NormalizeKilohertz trims spaces, strips leading zeros and keeps one decimal: " 3505.25 " gives
// 3505.2 and "050100." gives 50100.0.
TEST(CatTextTest, SpotKilohertzGetOneDecimal) {
    const std::pair<const char*, const char*> cases[] = {
        {"7025.5", "7025.5"},   {"14195", "14195.0"},     {" 3505.25 ", "3505.2"},
        {"050100.", "50100.0"}, {"144300.0", "144300.0"},
    };
    for (auto [text, normal] : cases)
        EXPECT_EQ(NormalizeKilohertz(text), std::optional<QString>(QString::fromLatin1(normal))) << text;
    // Rejected inputs: empty text, letters, a comma decimal, a sign, no integer part, eight
    // integer digits, two points and trailing text.
    for (const char* bad : {"", "abc", "7025,5", "-7025.5", ".5", "12345678.0", "7025.5.1", "7025.5 CW"})
        EXPECT_EQ(NormalizeKilohertz(bad), std::nullopt) << bad;
    // With 1, 7025.5 becomes 702550 padded to eight digits; with 2 it becomes 7025500 padded to
    // eleven, so each step of the second argument adds one factor of ten. 1296000.0 with 1 needs
    // nine digits, so the result is empty.
    EXPECT_EQ(PaddedDigits("7025.5", 1, 8), QStringLiteral("00702550"));
    EXPECT_EQ(PaddedDigits("7025.5", 2, 11), QStringLiteral("00007025500"));
    EXPECT_EQ(PaddedDigits("1296000.0", 1, 8), QString()); // no room in eight digits
}

// YaesuMode's first argument picks the table. Tables 1 and 2 are looked up with the low three
// bits, so 8 to 15 repeat 0 to 7, while table 3 is looked up with all sixteen values.
TEST(CatProtocolTest, ModeTables) {
    // Index = the radio's value; the entry-form mode it gives.
    const int table1[] = {kModeSsb, kModeSsb, kModeCw, kModeAm, kModeFm, kModeRtty, kModeRtty, kModeCw};
    const int table2[] = {kModeSsb, kModeSsb, kModeCw, kModeAm, kModeFm, kModeCw, kModeCw, kModeCw};
    const int table3[] = {kModeSsb, kModeSsb, kModeCw,   kModeCw, kModeAm,   kModeCw, kModeFm, kModeCw,
                          kModeFm,  kModeCw,  kModeRtty, kModeCw, kModeRtty, kModeCw, kModeCw, kModeCw};
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(YaesuMode(1, v), table1[v & 7]) << v; // the reply byte is masked with 7
        EXPECT_EQ(YaesuMode(2, v), table2[v & 7]) << v;
        EXPECT_EQ(YaesuMode(3, v), table3[v]) << v;
    }
    // 0xFC lies outside table 3's sixteen entries and still gives CW.
    EXPECT_EQ(YaesuMode(3, 0xFC), kModeCw);
    // Kenwood mode characters; a character with no entry-form mode, such as '0' or 'A', gives -1.
    const std::pair<char, int> kenwood[] = {
        {'1', kModeSsb}, {'2', kModeSsb}, {'9', kModeSsb},  {'3', kModeCw}, {'7', kModeCw}, {'8', kModeCw},
        {'4', kModeFm},  {'5', kModeAm},  {'6', kModeRtty}, {'0', -1},      {'A', -1}};
    for (auto [c, mode] : kenwood)
        EXPECT_EQ(KenwoodMode(c), mode) << c;
}

TEST(CatProtocolTest, ReadQueriesAndReplies) {
    struct Case {
        int model;
        QByteArray reply;
        std::optional<TrxReading> reading;
    };
    const QByteArray yaesuQuery = Bytes({0, 0, 0, 2, 0x10});
    // Byte 7 carries the mode: for the FT-1000MP, 2 gives CW and 0xF9 gives SSB, as 0xF9 & 7 is 1.
    // In the second FT-990 case, 0x15C200 is 1,425,920 tens of hertz, 14,259,200 Hz. The FT-890
    // reads the same value from bytes 2 to 4 and ignores 0x77 in byte 1.
    const Case cases[] = {
        // FT-1000MP: 01 5A A4 C0 = 22,717,632 / 160 = 141,985.
        {kTrxFt1000mp, Reply(16, {{1, 0x01}, {2, 0x5A}, {3, 0xA4}, {4, 0xC0}, {7, 2}}),
         TrxReading{kModeCw, "14.198.5"}},
        {kTrxFt1000mp, Reply(16, {{1, 0x01}, {2, 0x5A}, {3, 0xA4}, {4, 0xC0}, {7, 0xF9}}),
         TrxReading{kModeSsb, "14.198.5"}},
        // FT-990: 0A B8 56 = 702,550 (10 Hz steps).
        {kTrxFt990, Reply(16, {{1, 0x0A}, {2, 0xB8}, {3, 0x56}, {7, 5}}), TrxReading{kModeRtty, "7.025.5"}},
        {kTrxFt990, Reply(16, {{1, 0x15}, {2, 0xC2}, {3, 0x00}, {7, 4}}), TrxReading{kModeFm, "14.259.2"}},
        // FT-890 reads bytes 2..4 and has no RTTY.
        {kTrxFt890, Reply(19, {{1, 0x77}, {2, 0x15}, {3, 0xC2}, {4, 0x00}, {7, 5}}),
         TrxReading{kModeCw, "14.259.2"}},
        {kTrxFt897, Bytes({0x01, 0x41, 0x95, 0x00, 0x01}), TrxReading{kModeSsb, "14.195.0"}},
        {kTrxFt817, Bytes({0x14, 0x43, 0x00, 0x00, 0x08}), TrxReading{kModeFm, "144.300"}},
        {kTrxFt897, Bytes({0x00, 0x70, 0x25, 0x50, 0x0C}), TrxReading{kModeRtty, "7.025.5"}},
        {kTrxKenwood, KenwoodReply("00014195000", '9'), TrxReading{kModeSsb, "14.195.0"}},
        {kTrxKenwood, KenwoodReply("00007025500", '7'), TrxReading{kModeCw, "7.025.5"}},
        {kTrxKenwood, KenwoodReply("00003750000", '6'), TrxReading{kModeRtty, "3.750.0"}},
        // Garbage of the right length, and replies of the wrong length.
        {kTrxFt897, Bytes({0x01, 0x4F, 0x95, 0x00, 0x01}), std::nullopt},
        {kTrxKenwood, KenwoodReply("00014195000", '0'), std::nullopt},
        {kTrxKenwood, KenwoodReply("0001419500x", '1'), std::nullopt},
        {kTrxKenwood, KenwoodReply("00014195000", '1').replace(37, 1, "x"), std::nullopt},
        {kTrxKenwood, QByteArray(38, '\xEE'), std::nullopt},
        {kTrxFt1000mp, QByteArray(15, '\0'), std::nullopt},
        {kTrxFt897, Bytes({0x01, 0x41, 0x95, 0x00, 0x01, 0x00}), std::nullopt},
    };
    // SCOPED_TRACE attaches the reply's hex to every failure in the loop, and ASSERT_TRUE ends the
    // test before a missing protocol object would be dereferenced.
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.reply));
        const std::unique_ptr<CatProtocol> protocol = MakeCatProtocol(c.model);
        ASSERT_TRUE(protocol);
        EXPECT_EQ(protocol->Model(), c.model);
        EXPECT_EQ(protocol->DecodeReply(c.reply), c.reading);
    }
    // The FT-1000MP, FT-990 and FT-890 share one five-byte query but differ in reply length. The
    // Kenwood 38 matches KenwoodReply's layout.
    const std::tuple<int, QByteArray, int> queries[] = {
        {kTrxFt1000mp, yaesuQuery, 16},
        {kTrxFt990, yaesuQuery, 16},
        {kTrxFt890, yaesuQuery, 19},
        {kTrxFt897, Bytes({0, 0, 0, 0, 3}), 5},
        {kTrxFt817, Bytes({0, 0, 0, 0, 3}), 5},
        {kTrxKenwood, "if;", 38},
    };
    for (const auto& [model, query, length] : queries) {
        const std::unique_ptr<CatProtocol> protocol = MakeCatProtocol(model);
        EXPECT_EQ(protocol->ReadQuery(), CatCommand::Block(query)) << model;
        EXPECT_EQ(protocol->ReplyLength(), length) << model;
    }
    // The rigctld model gets no CatProtocol; its commands come from RigctldCommands instead.
    EXPECT_EQ(MakeCatProtocol(kTrxRigctld), nullptr);
    // Text joins a reading into one string; for SSB on 14.195.0 it gives 114.195.0.
    EXPECT_EQ((TrxReading{kModeSsb, "14.195.0"}).Text(), QStringLiteral("114.195.0"));
}

// TuneCommands turns a spot's kilohertz text and mode name, matched in any case, into commands: a
// mode command when the name maps to one, then the frequency.
TEST(CatProtocolTest, TuneCommandsPerModel) {
    struct Case {
        int model;
        const char* khz;
        const char* mode;
        std::vector<CatCommand> commands;
    };
    // Y builds a block command from raw bytes and T a text command.
    const auto Y = [](std::initializer_list<int> b) { return CatCommand::Block(Bytes(b)); };
    const auto T = [](const char* text) { return CatCommand::Text(text); };
    const RigctldCommands rigctld;
    // The FT-897 frequency is eight BCD digits of tens of hertz (7025.5 is 00 70 25 50). The
    // FT-1000MP sends the same digit pairs lowest first (50 25 70 00). SSB picks LSB below 10 MHz
    // and USB from 10000.0 up, as the 9999.9 and 10000.0 rows show. The FT-890 sends mode value 0
    // for RTTY where the FT-990 sends 8.
    const Case cases[] = {
        {kTrxFt897, "7025.5", "CW", {Y({0x02, 0, 0, 0, 0x07}), Y({0x00, 0x70, 0x25, 0x50, 0x01})}},
        {kTrxFt817, "3750.0", "ssb", {Y({0x00, 0, 0, 0, 0x07}), Y({0x00, 0x37, 0x50, 0x00, 0x01})}},
        {kTrxFt897, "14195.0", "SSB", {Y({0x01, 0, 0, 0, 0x07}), Y({0x01, 0x41, 0x95, 0x00, 0x01})}},
        {kTrxFt897, "14080", "Rtty", {Y({0x0A, 0, 0, 0, 0x07}), Y({0x01, 0x40, 0x80, 0x00, 0x01})}},
        {kTrxFt1000mp, "7025.5", "CW", {Y({0, 0, 0, 2, 0x0C}), Y({0x50, 0x25, 0x70, 0x00, 0x0A})}},
        {kTrxFt1000mp, "9999.9", "SSB", {Y({0, 0, 0, 0, 0x0C}), Y({0x90, 0x99, 0x99, 0x00, 0x0A})}},
        {kTrxFt1000mp, "10000.0", "SSB", {Y({0, 0, 0, 1, 0x0C}), Y({0x00, 0x00, 0x00, 0x01, 0x0A})}},
        {kTrxFt990, "14080.0", "RTTY", {Y({0, 0, 0, 8, 0x0C}), Y({0x00, 0x80, 0x40, 0x01, 0x0A})}},
        {kTrxFt890, "14080.0", "RTTY", {Y({0, 0, 0, 0, 0x0C}), Y({0x00, 0x80, 0x40, 0x01, 0x0A})}},
        {kTrxKenwood, "7025.5", "CW", {T("md3;"), T("fa00007025500;")}},
        {kTrxKenwood, "3750.0", "SSB", {T("md1;"), T("fa00003750000;")}},
        {kTrxKenwood, "21200.0", "SSB", {T("md2;"), T("fa00021200000;")}},
        {kTrxKenwood, "14080.0", "RTTY", {T("md6;"), T("fa00014080000;")}},
        {kTrxKenwood, "1296000.0", "CW", {T("md3;"), T("fa01296000000;")}},
        // Another mode sends the frequency only; what is no frequency sends nothing.
        {kTrxKenwood, "14070.0", "PSK31", {T("fa00014070000;")}},
        {kTrxFt897, "14070.0", "", {Y({0x01, 0x40, 0x70, 0x00, 0x01})}},
        {kTrxFt897, "abc", "CW", {}},
        {kTrxFt1000mp, "1296000.0", "CW", {}}, // beyond eight BCD digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.model) + " " + c.khz + " " + c.mode);
        const std::unique_ptr<CatProtocol> protocol = MakeCatProtocol(c.model);
        const std::vector<CatCommand> commands = protocol->TuneCommands(c.khz, c.mode);
        // The count is asserted first so the element loop never indexes past the shorter vector;
        // bytes are compared as hex so a mismatch prints readably.
        ASSERT_EQ(commands.size(), c.commands.size());
        for (size_t i = 0; i < commands.size(); ++i) {
            EXPECT_EQ(commands[i].kind, c.commands[i].kind) << i;
            EXPECT_EQ(Hex(commands[i].bytes), Hex(c.commands[i].bytes)) << i;
        }
    }
    // rigctld gets newline-ended lines with the frequency in hertz; a mode it has no name for,
    // such as FT8, sends only the F line.
    const std::pair<const char*, std::vector<QByteArray>> rigctldCases[] = {
        {"CW", {"M CW 0\n", "F 7025500\n"}},
        {"SSB", {"M LSB 0\n", "F 7025500\n"}},
        {"RTTY", {"M RTTY 0\n", "F 7025500\n"}},
        {"FT8", {"F 7025500\n"}},
    };
    for (const auto& [mode, lines] : rigctldCases) {
        std::vector<QByteArray> sent;
        for (const CatCommand& command : rigctld.TuneCommands("7025.5", mode))
            sent.push_back(command.bytes);
        EXPECT_EQ(sent, lines) << mode;
    }
    // 14195.0 lies above the 10 MHz boundary, so SSB gives USB where 7025.5 gave LSB.
    EXPECT_EQ(rigctld.TuneCommands("14195.0", "ssb").front().bytes, QByteArray("M USB 0\n"));
}

TEST(CatProtocolTest, TransceiverWindowCommands) {
    // Wrapped in optional because the window methods return nullopt for whatever a model cannot
    // send.
    const auto Y = [](std::initializer_list<int> b) { return std::optional(CatCommand::Block(Bytes(b))); };
    const auto T = [](const char* text) { return std::optional(CatCommand::Text(text)); };
    const std::unique_ptr<CatProtocol> mp = MakeCatProtocol(kTrxFt1000mp);
    const std::unique_ptr<CatProtocol> kenwood = MakeCatProtocol(kTrxKenwood);
    const RigctldCommands rigctld;

    // Keypad "Ent": the entry in hertz; an empty entry sends frequency 0.
    struct Keypad {
        const char* digits;
        bool vfoB;
        std::optional<CatCommand> mp, kenwood, rigctld;
    };
    // 14025000 Hz is 1402500 tens of hertz, BCD 01 40 25 00, sent lowest pair first as 00 25 40
    // 01. VFO B changes only the last byte, from 0x0A to 0x8A. rigctld switches to VFO B, sets it
    // and switches back, so VFO A stays selected. Twelve digits give nullopt everywhere.
    const Keypad keypad[] = {
        {"14025000", false, Y({0x00, 0x25, 0x40, 0x01, 0x0A}), T("fa00014025000;"), T("F 14025000\n")},
        {"14025000", true, Y({0x00, 0x25, 0x40, 0x01, 0x8A}), T("fb00014025000;"),
         T("V VFOB\nF 14025000\nV VFOA\n")},
        {"7003010", false, Y({0x01, 0x03, 0x70, 0x00, 0x0A}), T("fa00007003010;"), T("F 7003010\n")},
        {"", false, Y({0, 0, 0, 0, 0x0A}), T("fa00000000000;"), T("F 0\n")},
        {"144300000", false, Y({0x00, 0x00, 0x43, 0x04, 0x0A}), T("fa00144300000;"), T("F 144300000\n")},
        {"123456789012", false, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Keypad& k : keypad) {
        SCOPED_TRACE(k.digits);
        EXPECT_EQ(mp->KeypadCommand(k.digits, k.vfoB), k.mp);
        EXPECT_EQ(kenwood->KeypadCommand(k.digits, k.vfoB), k.kenwood);
        EXPECT_EQ(rigctld.KeypadCommand(k.digits, k.vfoB), k.rigctld);
    }

    // Filters: column, row -> FT-1000MP block and Kenwood text.
    const std::tuple<int, int, std::optional<CatCommand>, std::optional<CatCommand>> filters[] = {
        {0, 0, Y({1, 0, 0, 3, 0x8C}), T("fw0200;")}, {0, 1, Y({1, 0, 0, 2, 0x8C}), T("fw0500;")},
        {0, 2, Y({1, 0, 0, 1, 0x8C}), T("sh03;")},   {0, 3, Y({1, 0, 0, 0, 0x8C}), T("sh05;")},
        {0, 4, Y({1, 0, 0, 4, 0x8C}), T("sh11;")},   {1, 0, Y({2, 0, 0, 3, 0x8C}), T("fw0200;")},
        {1, 2, Y({2, 0, 0, 1, 0x8C}), T("sh03;")},   {1, 4, Y({2, 0, 0, 4, 0x8C}), T("sh11;")},
        {2, 0, std::nullopt, std::nullopt},
    };
    for (const auto& [column, row, block, text] : filters) {
        EXPECT_EQ(mp->FilterCommand(column, row), block) << column << "," << row;
        EXPECT_EQ(kenwood->FilterCommand(column, row), text) << column << "," << row;
    }

    // Each button maps to an FT-1000MP mode value placed in byte four before 0x0C. Kenwood has no
    // packet modes and gives nullopt for them, while rigctld has a line for every button here.
    const std::tuple<TrxCommands::ModeButton, int, const char*, const char*> modes[] = {
        {TrxCommands::kLsb, 0, "md1;", "M LSB 0\n"},
        {TrxCommands::kUsb, 1, "md2;", "M USB 0\n"},
        {TrxCommands::kCw, 2, "md3;", "M CW 0\n"},
        {TrxCommands::kCwR, 3, "md7;", "M CWR 0\n"},
        {TrxCommands::kAm, 4, "md5;", "M AM 0\n"},
        {TrxCommands::kFm, 6, "md4;", "M FM 0\n"},
        {TrxCommands::kRttyLsb, 8, "md6;", "M RTTY 0\n"},
        {TrxCommands::kRttyUsb, 9, "md9;", "M RTTYR 0\n"},
        {TrxCommands::kPktLsb, 10, nullptr, "M PKTLSB 0\n"},
        {TrxCommands::kPktFm, 11, nullptr, "M PKTFM 0\n"},
    };
    for (const auto& [button, m, text, line] : modes) {
        EXPECT_EQ(mp->ModeCommand(button), Y({0, 0, 0, m, 0x0C})) << button;
        EXPECT_EQ(kenwood->ModeCommand(button), text ? T(text) : std::nullopt) << button;
        EXPECT_EQ(rigctld.ModeCommand(button), T(line)) << button;
    }

    // The other models have no window commands.
    for (int model : {kTrxFt990, kTrxFt897, kTrxFt817, kTrxFt890}) {
        const std::unique_ptr<CatProtocol> other = MakeCatProtocol(model);
        EXPECT_EQ(other->KeypadCommand("14025000", false), std::nullopt) << model;
        EXPECT_EQ(other->FilterCommand(0, 0), std::nullopt) << model;
        EXPECT_EQ(other->ModeCommand(TrxCommands::kCw), std::nullopt) << model;
    }
    EXPECT_EQ(rigctld.FilterCommand(0, 0), std::nullopt);
}

// The FT-817 and FT-890 get the generic Transceiver title.
TEST(CatProtocolTest, WindowTitles) {
    const std::pair<int, const char*> titles[] = {
        {kTrxFt1000mp, "Yaesu Ft1000mp"}, {kTrxKenwood, "Kenwood"},   {kTrxFt990, "Yaesu Ft990"},
        {kTrxFt897, "Yaesu Ft897"},       {kTrxFt817, "Transceiver"}, {kTrxFt890, "Transceiver"},
        {kTrxRigctld, "Hamlib rigctld"},
    };
    for (auto [model, title] : titles)
        EXPECT_EQ(TrxWindowTitle(model), QString::fromLatin1(title)) << model;
}

// RigctldEntryMode matches lowercase names too; packet, wideband FM and empty names give -1.
TEST(RigctldTextTest, ModesFrequenciesAndReports) {
    const std::pair<const char*, int> modes[] = {
        {"USB", kModeSsb},   {"LSB", kModeSsb},    {"CW", kModeCw}, {"CWR", kModeCw},
        {"RTTY", kModeRtty}, {"RTTYR", kModeRtty}, {"AM", kModeAm}, {"FM", kModeFm},
        {"usb", kModeSsb},   {"PKTUSB", -1},       {"WFM", -1},     {"", -1},
    };
    for (auto [name, mode] : modes)
        EXPECT_EQ(RigctldEntryMode(name), mode) << name;

    // Hertz below 100 are dropped, not rounded: 14195099 still shows 14.195.0, and 7025550 shows
    // 7.025.5.
    const std::pair<qint64, const char*> texts[] = {
        {14195000, "14.195.0"}, {14195099, "14.195.0"}, {7025550, "7.025.5"}, {145000000, "145.000.0"}};
    for (auto [hertz, text] : texts)
        EXPECT_EQ(RigctldFrequencyText(hertz), QString::fromLatin1(text)) << hertz;

    // A decimal fraction is accepted; an error report, a sign, a separator and thirteen digits are
    // not.
    EXPECT_EQ(ParseRigctldHertz("14195000"), std::optional<qint64>(14195000));
    EXPECT_EQ(ParseRigctldHertz("14195000.000000"), std::optional<qint64>(14195000));
    for (const char* bad : {"", "RPRT -1", "-5", "14,195", "1234567890123"})
        EXPECT_EQ(ParseRigctldHertz(bad), std::nullopt) << bad;
    // ParseRigctldReport returns the RPRT code, negative ones included, and nullopt for a line
    // that is not a report.
    EXPECT_EQ(ParseRigctldReport("RPRT 0"), std::optional<int>(0));
    EXPECT_EQ(ParseRigctldReport("RPRT -11"), std::optional<int>(-11));
    EXPECT_EQ(ParseRigctldReport("14195000"), std::nullopt);
}

} // namespace
