#pragma once
#include <QString>
#include <QStringList>

class CChildFrame;
class CDreloDoc;
class ProgressReporter;
class QObject;
class QPrinter;
class QWidget;
class UserFeedback;
struct DreloSettings;

// What the main frame offers the windows and commands of every subsystem, so that none of them
// needs the frame itself. The types named here are declared only: a caller that uses the
// logbook or the settings includes their headers from its own (higher) folder.
class MainFrameHost {
public:
    // The buttons of the "Logbook" bar, in their order on the bar. The active view answers them
    // when its kind binds them (CDocTemplate::buttons); Packet Tnc is the frame's own.
    enum LogbookButton {
        kLookupQso,
        kChangeQso,
        kDeleteQso,
        kSetQslRcvd,
        kClearForm,
        kSetRst,
        kAddQso,
        kActualTime,
        kPageForward,
        kPageBack,
        kPacketTnc,
        kLogbookButtonCount,
        kFilePrint = kLogbookButtonCount, // File, Print and its tool-bar button
        kFilePrintPreview,                // File, Print Preview
        kViewButtonCount
    };

    virtual ~MainFrameHost() = default;

    // The parent for dialogs and message boxes.
    virtual QWidget* Window() = 0;
    virtual UserFeedback& Feedback() = 0;
    // The status-bar progress bar and message pane.
    virtual ProgressReporter& Progress() = 0;
    // The settings of the setup sheet, loaded at start and kept for the whole run.
    virtual DreloSettings& Settings() = 0;
    virtual bool SocketsAvailable() const = 0;

    // The window rules.
    virtual CChildFrame* OpenOrActivateView(int kind) = 0;
    virtual CChildFrame* OpenNewView(int kind) = 0;
    virtual CChildFrame* ShowToolWindow(int kind, const QString& path = QString()) = 0;

    virtual QObject* ActiveDocument() const = 0;
    // The open logbook of the active window, or nullptr.
    virtual CDreloDoc* ActiveLogbook() const = 0;
    // The logbook a window's document holds, or nullptr when it is no logbook.
    virtual CDreloDoc* LogbookOf(QObject* document) const = 0;

    // The document of the open window of a tool kind (the QSL-manager database, ...), or nullptr
    // when none is open.
    virtual QObject* ToolDocument(int kind) const = 0;

    // Ticks or clears a two-state button of the "Logbook" bar (Actual Time).
    virtual void SetLogbookButtonChecked(LogbookButton button, bool on) = 0;

    // The program's printer, as File, Print Setup sets it up.
    virtual QPrinter* Printer() = 0;
    // The five address lines (name, two address lines, place, country) that the next envelope
    // window is made with; the entry form sets them before it opens one.
    virtual void SetEnvelopeAddress(const QStringList& lines) = 0;
    virtual QStringList EnvelopeAddress() const = 0;
};
