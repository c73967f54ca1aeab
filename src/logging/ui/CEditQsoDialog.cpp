#include "logging/ui/CEditQsoDialog.h"

#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "logdb/CDreloDoc.h"
#include "logging/CountryNames.h"
#include "logging/ui/DropDownList.h"
#include "logging/ui/FormWidgets.h"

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
    Show();
    Connect();
}

void CEditQsoDialog::Build() {
    using namespace FormWidgets;
    namespace W = FieldWidth;
    m_date = DateField(this, "DateEdit");
    m_time = TimeField(this, "TimeEdit");
    m_call = CallField(this, "CallEdit");
    m_sent = TextField(this, "SentEdit", W::kSent);
    m_rcvd = TextField(this, "RcvdEdit", W::kRcvd);
    m_freq = TextField(this, "FrequencyEdit", W::kFreq);
    m_band = TextField(this, "BandEdit", W::kBand);
    m_mode = List(this, "ModeList", ModeNames());
    m_power = TextField(this, "PowerEdit", W::kPower);
    m_grid = CapitalsField(this, "GridEdit", W::kGrid);
    m_qslMgr = TextField(this, "QslMgrEdit", W::kQslMgr);
    m_cqZone = TextField(this, "CqZoneEdit", W::kCqZone);
    m_qslSent = List(this, "QslSentList", QslSentLetters());
    m_qslRcvd = List(this, "QslRcvdList", QslReceivedLetters());
    m_iota = TextField(this, "IotaEdit", W::kIota);
    m_name = TextField(this, "NameEdit", W::kName);
    m_qth = TextField(this, "QthEdit", W::kQth);
    m_address1 = TextField(this, "Address1Edit", W::kAddress);
    m_address2 = TextField(this, "Address2Edit", W::kAddress);
    m_remarks = TextField(this, "RemarksEdit", W::kRemarks);
    m_country = List(this, "CountryList", CountryNames());
    m_country->setMaxVisibleItems(20);
    m_iota->installEventFilter(this);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    const struct {
        const char* caption;
        QWidget* field;
    } cells[] = {{"&Date", m_date},       {"&Time", m_time},       {"&Call", m_call},
                 {"&Sent", m_sent},       {"&Rcvd", m_rcvd},       {"Freq&uency", m_freq},
                 {"&Band", m_band},       {"&Mode", m_mode},       {"&Power", m_power},
                 {"&Grid", m_grid},       {"Qsl mgr", m_qslMgr},   {"CQ &zone", m_cqZone},
                 {"Qsl sent", m_qslSent}, {"Qsl rcvd", m_qslRcvd}, {"Iota", m_iota}};
    // Five fields a line, captions above.
    int i = 0;
    for (const auto& c : cells) {
        auto* label = new QLabel(QString::fromLatin1(c.caption), this);
        label->setBuddy(c.field);
        grid->addWidget(label, (i / 5) * 2, i % 5);
        grid->addWidget(c.field, (i / 5) * 2 + 1, i % 5);
        ++i;
    }

    auto* details = new QGridLayout;
    details->setVerticalSpacing(3);
    const struct {
        const char* caption;
        QWidget* field;
    } rows[] = {{"&Name", m_name},        {"Qth", m_qth},          {"&Address1", m_address1},
                {"Address2", m_address2}, {"Remar&ks", m_remarks}, {"Country", m_country}};
    int row = 0;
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

    QWidget* order[] = {m_date,  m_time,     m_call,     m_sent,    m_rcvd,    m_freq,    m_band, m_mode,
                        m_power, m_grid,     m_qslMgr,   m_cqZone,  m_qslSent, m_qslRcvd, m_iota, m_name,
                        m_qth,   m_address1, m_address2, m_remarks, m_country, buttons};
    for (size_t k = 0; k + 1 < std::size(order); ++k)
        setTabOrder(order[k], order[k + 1]);
}

void CEditQsoDialog::Connect() {
    using namespace FormWidgets;
    EntryFields& f = m_model.Fields();
    BindDateAndTime(this, f, m_date, m_time);
    connect(m_call, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.CallEdited(text);
        Show();
    });
    connect(m_freq, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.FrequencyEdited(text);
        Show();
    });
    BindTexts(this, f,
              {{m_sent, &EntryFields::sent},
               {m_rcvd, &EntryFields::rcvd},
               {m_band, &EntryFields::band},
               {m_power, &EntryFields::power},
               {m_grid, &EntryFields::grid},
               {m_qslMgr, &EntryFields::qslMgr},
               {m_cqZone, &EntryFields::cqZone},
               {m_iota, &EntryFields::iota},
               {m_name, &EntryFields::name},
               {m_qth, &EntryFields::qth},
               {m_address1, &EntryFields::address1},
               {m_address2, &EntryFields::address2},
               {m_remarks, &EntryFields::remarks}});
    BindLists(this, f,
              {{m_mode, &EntryFields::mode},
               {m_qslSent, &EntryFields::qslSent},
               {m_qslRcvd, &EntryFields::qslRcvd},
               {m_country, &EntryFields::entity}});
}

void CEditQsoDialog::Show() {
    using FormWidgets::Show;
    const EntryFields& f = m_model.Fields();
    if (f.date.isValid() && m_date->date() != f.date) {
        const QSignalBlocker block(m_date);
        m_date->setDate(f.date);
    }
    if (f.time.isValid() && m_time->time() != f.time) {
        const QSignalBlocker block(m_time);
        m_time->setTime(f.time);
    }
    Show(m_call, f.call);
    Show(m_sent, f.sent);
    Show(m_rcvd, f.rcvd);
    Show(m_freq, f.freq);
    Show(m_band, f.band);
    Show(m_mode, f.mode);
    Show(m_power, f.power);
    Show(m_grid, f.grid);
    Show(m_qslMgr, f.qslMgr);
    Show(m_cqZone, f.cqZone);
    Show(m_qslSent, f.qslSent);
    Show(m_qslRcvd, f.qslRcvd);
    Show(m_iota, f.iota);
    Show(m_name, f.name);
    Show(m_qth, f.qth);
    Show(m_address1, f.address1);
    Show(m_address2, f.address2);
    Show(m_remarks, f.remarks);
    Show(m_country, f.entity);
}

bool CEditQsoDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_iota && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        m_model.LeaveIota();
        Show();
    }
    return QDialog::eventFilter(watched, event);
}

void CEditQsoDialog::accept() {
    // A failed write has been reported by the document; the dialog stays open with the edits.
    if (!m_doc || !m_model.Commit(*m_doc))
        return;
    QDialog::accept();
}
