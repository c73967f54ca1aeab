/*
 * Edits one stored QSO held in an EditQsoModel. Build lays out the shared FormWidgets fields, Show
 * copies the model's fields into the widgets, and Connect ties widget edits back to the model.
 * Callsign and frequency edits and leaving the IOTA field go through model methods, after which
 * Show repaints every field so that whatever the model changed in response appears. OK commits
 * through the document and closes the dialog only when that commit succeeds.
 */
#include "logging/ui/CEditQsoDialog.h"

#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "logging/CountryNames.h"
#include "logging/QsoLookups.h"
#include "logging/ui/DropDownList.h"
#include "logging/ui/FormWidgets.h"
#include "stats/CDreloDoc.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

CEditQsoDialog::CEditQsoDialog(const QsoRecord& stored, CDreloDoc* doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_model(stored) {
    setObjectName(QStringLiteral("EditQsoDialog"));
    setWindowTitle(QStringLiteral("Edit Qso"));
    Build();
    // Show runs before Connect, so filling the widgets from the stored record cannot reach the
    // edit handlers and feed those values back into the model.
    Show();
    Connect();
}

void CEditQsoDialog::Build() {
    using namespace FormWidgets;
    m_f = CreateQsoFields(this);
    // The IOTA field is watched by eventFilter so that losing focus can run the model's IOTA work.
    m_f.iota->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    const struct {
        const char* caption;
        QWidget* field;
    } cells[] = {{"&Date", m_f.date},       {"&Time", m_f.time},       {"&Call", m_f.call},
                 {"&Sent", m_f.sent},       {"&Rcvd", m_f.rcvd},       {"Freq&uency", m_f.freq},
                 {"&Band", m_f.band},       {"&Mode", m_f.mode},       {"&Power", m_f.power},
                 {"&Grid", m_f.grid},       {"Qsl mgr", m_f.qslMgr},   {"CQ &zone", m_f.cqZone},
                 {"Qsl sent", m_f.qslSent}, {"Qsl rcvd", m_f.qslRcvd}, {"Iota", m_f.iota}};
    // Five fields a line, captions above.
    int i = 0;
    for (const auto& c : cells) {
        auto* label = new QLabel(QString::fromLatin1(c.caption), this);
        label->setBuddy(c.field);
        // Each cell takes a column of a two-row pair: i=7 (Mode) puts its caption at row 2, column
        // 2 and its field at row 3, column 2. The 15 cells fill rows 0 to 5.
        grid->addWidget(label, (i / 5) * 2, i % 5);
        grid->addWidget(c.field, (i / 5) * 2 + 1, i % 5);
        ++i;
    }

    auto* details = new QGridLayout;
    details->setVerticalSpacing(3);
    const struct {
        const char* caption;
        QWidget* field;
    } rows[] = {{"&Name", m_f.name},        {"Qth", m_f.qth},          {"&Address1", m_f.address1},
                {"Address2", m_f.address2}, {"Remar&ks", m_f.remarks}, {"Country", m_f.country}};
    int row = 0;
    // The details run one per row, with the caption in column 0 and the field in column 1.
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromLatin1(r.caption), this);
        label->setBuddy(r.field);
        details->addWidget(label, row, 0);
        details->addWidget(r.field, row, 1);
        ++row;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("EditQsoButtons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(6);
    main->addLayout(details);
    main->addWidget(buttons);

    QWidget* order[] = {m_f.date,     m_f.time,    m_f.call,    m_f.sent, m_f.rcvd,   m_f.freq,
                        m_f.band,     m_f.mode,    m_f.power,   m_f.grid, m_f.qslMgr, m_f.cqZone,
                        m_f.qslSent,  m_f.qslRcvd, m_f.iota,    m_f.name, m_f.qth,    m_f.address1,
                        m_f.address2, m_f.remarks, m_f.country, buttons};
    // Chains each widget to the next in reading order, grid first, then details, then the button
    // box. Stopping at k+1 < size makes the last link country to buttons.
    for (size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(order[k], order[k + 1]);
}

void CEditQsoDialog::Connect() {
    using namespace FormWidgets;
    EntryFields& f = m_model.Fields();
    BindPlainFields(this, f, m_f);
    // Callsign and frequency skip the plain binding because their edits must run
    // CallEdited/FrequencyEdited and then re-show the whole form.
    connect(m_f.call, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.CallEdited(text);
        Show();
    });
    connect(m_f.freq, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.FrequencyEdited(text);
        Show();
    });
    // The mode and country lists write into the model's mode and entity fields.
    BindLists(this, f, {{m_f.mode, &EntryFields::mode}, {m_f.country, &EntryFields::entity}});
}

void CEditQsoDialog::Show() {
    using FormWidgets::Show;
    const EntryFields& f = m_model.Fields();
    // The date is written only when valid and different, and under a signal blocker so the change
    // does not emit back into a bound handler. An invalid model date leaves the widget's previous
    // date on screen.
    if (f.date.isValid() && m_f.date->date() != f.date) {
        const QSignalBlocker block(m_f.date);
        m_f.date->setDate(f.date);
    }
    if (f.time.isValid() && m_f.time->time() != f.time) {
        const QSignalBlocker block(m_f.time);
        m_f.time->setTime(f.time);
    }
    Show(m_f.call, f.call);
    Show(m_f.sent, f.sent);
    Show(m_f.rcvd, f.rcvd);
    Show(m_f.freq, f.freq);
    Show(m_f.band, f.band);
    Show(m_f.mode, f.mode);
    Show(m_f.power, f.power);
    Show(m_f.grid, f.grid);
    Show(m_f.qslMgr, f.qslMgr);
    Show(m_f.cqZone, f.cqZone);
    Show(m_f.qslSent, f.qslSent);
    Show(m_f.qslRcvd, f.qslRcvd);
    Show(m_f.iota, f.iota);
    Show(m_f.name, f.name);
    Show(m_f.qth, f.qth);
    Show(m_f.address1, f.address1);
    Show(m_f.address2, f.address2);
    Show(m_f.remarks, f.remarks);
    Show(m_f.country, f.entity);
}

bool CEditQsoDialog::eventFilter(QObject* watched, QEvent* event) {
    // A focus loss caused by another window becoming active is ignored, so switching applications
    // does not run LeaveIota. Tabbing or clicking away does.
    if (watched == m_f.iota && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        m_model.LeaveIota();
        Show();
    }
    return QDialog::eventFilter(watched, event);
}

void CEditQsoDialog::SetLookups(const EntryLookups* lookups) {
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("EditQsoButtons"));
    // Without lookups, or without the button box, no buttons are added. A second call with lookups
    // adds a second pair.
    if (!lookups || !buttons)
        return;
    const struct {
        const char* text;
        const char* objectName;
        void (*run)(const EntryLookups&, EntryFields&);
    } commands[] = {{"CD Look Up", "CdLookUpButton", &EditCdLookUp},
                    {"Qsl mgr db", "QslMgrDbButton", &EditQslMgrDb}};
    for (const auto& c : commands) {
        QPushButton* button = buttons->addButton(QLatin1String(c.text), QDialogButtonBox::ActionRole);
        button->setObjectName(QLatin1String(c.objectName));
        // With autoDefault off, a focused lookup button does not become the default, so Enter
        // keeps going to OK.
        button->setAutoDefault(false);
        // The raw lookups pointer is captured, so the object must stay alive as long as these
        // buttons can be clicked.
        connect(button, &QPushButton::clicked, this, [this, lookups, run = c.run] {
            run(*lookups, m_model.Fields());
            Show();
        });
    }
}

void CEditQsoDialog::accept() {
    // A failed write has been reported by the document; the dialog stays open with the edits.
    if (!m_doc || !m_model.Commit(*m_doc))
        return;
    QDialog::accept();
}
