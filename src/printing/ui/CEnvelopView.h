#pragma once
#include "printing/Envelope.h"

#include <QList>
#include <QWidget>
#include <functional>

class QAction;
class QPrinter;

// The envelope window: the envelope at nine tenths of its size with the sender's and the
// addressee's blocks, its commands, and printing.
class CEnvelopView : public QWidget {
    Q_OBJECT
public:
    // printer gives the program's printer (the one Print Setup sets up).
    CEnvelopView(const Envelope& envelope, std::function<QPrinter*()> printer, QWidget* parent = nullptr);

    const Envelope& GetEnvelope() const { return m_envelope; }
    int ScreenScale() const { return m_scale; }
    // The window's commands: "Edit Adres", "Self Adressed Envelop", "Show adres sender" (ticked
    // while the sender shows), "Change font adres sender", "Change font adressed to".
    QList<QAction*> Commands() const { return m_commands; }

    void OnEditAdres();
    void OnSelfAdressedEnvelop();
    void OnShowAdresSender();
    void OnChangeFontSender();
    void OnChangeFontAddressee();
    void OnFilePrint();
    void OnFilePrintPreview();
    // Prints the envelope on a printer that is set up already.
    void PrintOn(QPrinter* printer) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ChangeFont(EnvelopeBlock& block);
    void Changed();
    Envelope m_envelope;
    std::function<QPrinter*()> m_printer;
    int m_scale = 1;
    bool m_shown = false;
    QList<QAction*> m_commands;
    QAction* m_showSender = nullptr;
};
