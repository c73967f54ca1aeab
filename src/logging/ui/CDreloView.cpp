/*
 * The QSO entry form of one logbook: a line of QSO fields, the station details, the list of
 * matching QSOs, worked and confirmed marks per band, and the country and distance lines.
 * QsoEntryModel (m_model) holds the state. The view passes each edit, toggle, focus change and
 * command to the model and then calls Show, which copies the model back into every widget.
 * Commands are QActions scoped to this form, and an event filter on the children gives their keys
 * priority over the fields. Signals tell the owner about added QSOs, changed worked lines,
 * envelope requests and the actual-time mode.
 */
#include "logging/ui/CDreloView.h"

#include "callbook/ui/CCallbookLookupDialog.h"
#include "callsign/DxccEntity.h"
#include "callsign/InformationLines.h"
#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "callsign/ui/ReceivedReportPrefill.h"
#include "logging/CountryNames.h"
#include "logging/EntryLookups.h"
#include "logging/EntrySettings.h"
#include "logging/ui/CEditQsoDialog.h"
#include "logging/ui/DropDownList.h"
#include "logging/ui/FormWidgets.h"
#include "logging/ui/MessageBoxPrompts.h"
#include "logging/ui/TabbedLineLabel.h"
#include "stats/CDreloDoc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Blue, as the form draws its information lines.
void MakeBlue(QLabel* label) {
    // Only WindowText changes; the rest of the label's palette is kept.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 238));
    label->setPalette(palette);
}

// A focus change inside the form, as opposed to a message box or another window taking it.
bool FieldLeft(QEvent* event) {
    // Only focus-out events count; all other events return false at once.
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Window activation and popups are left out, so showing a message box or opening a drop-down
    // does not count as leaving the call, grid or IOTA field.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The longest country or distance line any entity gives (the fields are padded, so the lines of
// all entities are nearly as long).
int LongestInformationLine() {
    // Computed once on first use and cached in the static. It measures a distance line made from
    // sample arguments and the country line of each row from 1 up to kEntityCount - 1, then keeps
    // the longest.
    static const int longest = [] {
        qsizetype most = DistanceLine(179.0, 359.0).size();
        for (int row = 1; row < kEntityCount; ++row)
            most = std::max(most, CountryLine(row).size());
        return int(most);
    }();
    return longest;
}

class WaitCursor {
public:
    // Sets the busy cursor for the object's lifetime. Copying is deleted so only one restore
    // matches each override.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CDreloView::CDreloView(CDreloDoc* doc, EntrySettings* settings, FormPrompts* prompts, QWidget* parent)
    : QWidget(parent), m_ownSettings(settings ? nullptr : std::make_unique<EntrySettings>()),
      m_ownPrompts(prompts ? nullptr : std::make_unique<MessageBoxPrompts>(this)), m_doc(doc),
      m_prompts(prompts ? prompts : m_ownPrompts.get()),
      m_model(doc, settings ? settings : m_ownSettings.get(), m_prompts) {
    // The order matters. The fields must exist before the layout and commands use them, and the
    // model opens before the first Show fills the widgets. Connect comes last, so filling the
    // widgets reaches no handler, and its pass over findChildren finds every child already built.
    setObjectName(QStringLiteral("DreloView"));
    BuildFields();
    BuildLayout();
    BuildCommands();
    m_model.Open();
    Show();
    Connect();
}

CDreloView::~CDreloView() {
    // Closes what the constructor's m_model.Open() opened.
    m_model.Close();
}

void CDreloView::BuildFields() {
    using namespace FormWidgets;
    m_f = CreateQsoFields(this);

    m_byCountry = new QCheckBox(QStringLiteral("search by\ncall or country"), this);
    m_byCountry->setObjectName(QStringLiteral("SearchByCountryCheck"));
    m_listBefore = new QCheckBox(QStringLiteral("List qso's b4"), this);
    m_listBefore->setObjectName(QStringLiteral("ListBeforeCheck"));

    m_listGroup = new QGroupBox(QsoEntryModel::kEarlierTitle, this);
    m_listGroup->setObjectName(QStringLiteral("QsoListGroup"));
    m_list = new QTableView(m_listGroup);
    m_list->setObjectName(QStringLiteral("QsoList"));
    m_list->setModel(&m_model.List());
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    // Rows are the font height plus 4 pixels, so the list packs more rows than the default height
    // would.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    m_list->horizontalHeader()->setSectionsMovable(true);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->horizontalHeader()->setMinimumSectionSize(12);
    // Each column as wide as its title and its longest usual text, so all nine stay in view.
    const char* samples[kQsoListColumnCount] = {"00-00-0000", "00:00",  "PA0XYZ/P", "599", "599",
                                                "144.300.0",  "PACTOR", "W",        "W"};
    const QFontMetrics cells = m_list->fontMetrics();
    const QFontMetrics titles = m_list->horizontalHeader()->fontMetrics();
    // Each column gets the larger of its sample text plus 10 pixels and its title plus 12. A title
    // wider than its sample, such as a long caption over "W", sets the width.
    for (int c = 0; c < kQsoListColumnCount; ++c) {
        const QString title = m_model.List().headerData(c, Qt::Horizontal).toString();
        m_list->setColumnWidth(c, std::max(cells.horizontalAdvance(QLatin1String(samples[c])) + 10,
                                           titles.horizontalAdvance(title) + 12));
    }
    // The minimum width is the sum of the columns plus a scroll bar and both frame edges, so all
    // nine columns fit even when the vertical scroll bar shows.
    int columns = 0;
    for (int c = 0; c < kQsoListColumnCount; ++c)
        columns += m_list->columnWidth(c);
    m_list->setMinimumWidth(columns + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                            2 * m_list->frameWidth());
    // Double-clicks reach the viewport, not the table, so the filter sits on the viewport.
    // eventFilter turns them into OnListDoubleClick.
    m_list->viewport()->installEventFilter(this);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("CountLabel"));
    m_countryLine = new QLabel(this);
    m_countryLine->setObjectName(QStringLiteral("CountryLine"));
    m_distanceLine = new QLabel(this);
    m_distanceLine->setObjectName(QStringLiteral("DistanceLine"));
    // Index 0, 1 and 2 are CW, SSB and RTTY, the same order BuildLayout uses for the mode captions
    // and Show uses for the model's worked lines.
    const char* workedNames[3] = {"WorkedCw", "WorkedSsb", "WorkedRtty"};
    for (int i = 0; i < 3; ++i) {
        m_worked[i] = new TabbedLineLabel(this);
        m_worked[i]->setObjectName(QLatin1String(workedNames[i]));
        MakeBlue(m_worked[i]);
    }
    MakeBlue(m_countryLine);
    MakeBlue(m_distanceLine);
    // The information lines show the stored fields' padding; a fixed-pitch font keeps it.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_countryLine->setFont(fixed);
    m_distanceLine->setFont(fixed);

    ReceivedReportPrefill::Install(m_f.sent, m_f.rcvd);
    // Leaving these three fields triggers model work in eventFilter (LeaveCall, LeaveGrid,
    // LeaveIota).
    for (QLineEdit* field : {m_f.call, m_f.grid, m_f.iota})
        field->installEventFilter(this);

    // The clock ticks once a second, but only runs while actual-time mode is on
    // (OnActualTimeToggled).
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
}

void CDreloView::BuildLayout() {
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };

    // The QSO's own fields on one line, captions above, each field as wide as its longest text.
    const QFontMetrics metrics = fontMetrics();
    // The width for n characters is n zeros in the form's font plus 14 pixels. The call, for
    // example, gets the width of 11 zeros plus 14.
    auto width = [&](int characters) {
        return metrics.horizontalAdvance(QString(characters, QLatin1Char('0'))) + 14;
    };
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    // A count of 0 keeps the widget's own size, as for the date, time and mode pickers.
    const std::tuple<const char*, QWidget*, int> cells[] = {
        {"&Date", m_f.date, 0},      {"&Time", m_f.time, 0}, {"&Call", m_f.call, 11},
        {"&Sent", m_f.sent, 3},      {"&Rcvd", m_f.rcvd, 3}, {"Freq&uency", m_f.freq, 8},
        {"&Band", m_f.band, 3},      {"&Mode", m_f.mode, 0}, {"&Power", m_f.power, 4},
        {"CQ &zone", m_f.cqZone, 2}, {"&Grid", m_f.grid, 6}};
    for (const auto& [caption, field, characters] : cells) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(label(QString::fromLatin1(caption), field));
        if (characters > 0)
            field->setFixedWidth(width(characters));
        cell->addWidget(field);
        top->addLayout(cell);
    }
    top->addStretch();

    // The station's details, captions to the left; the fields take the width left by the list.
    auto* details = new QGridLayout;
    details->setVerticalSpacing(3);
    details->setHorizontalSpacing(6);
    // The QSL caption's buddy is the sent field, so its mnemonic-free text still gives focus a
    // target; both QSL lists share row 0.
    details->addWidget(label(QStringLiteral("Sent <Qsl> Rcvd"), m_f.qslSent), 0, 0);
    auto* qsl = new QHBoxLayout;
    qsl->addWidget(m_f.qslSent);
    qsl->addWidget(m_f.qslRcvd);
    qsl->addStretch();
    details->addLayout(qsl, 0, 1);
    const struct {
        const char* caption;
        QWidget* field;
    } rows[] = {{"&Name", m_f.name},        {"Qth", m_f.qth},          {"&Address1", m_f.address1},
                {"Address2", m_f.address2}, {"Remar&ks", m_f.remarks}, {"Country", m_f.country}};
    // Row 0 holds the QSL pair, so the six detail fields take rows 1 to 6.
    int row = 1;
    for (const auto& r : rows) {
        details->addWidget(label(QString::fromLatin1(r.caption), r.field), row, 0);
        details->addWidget(r.field, row, 1);
        // At least a third of their 30 characters in view, at most all of them.
        if (r.field != m_f.country)
            r.field->setMinimumWidth(width(10));
        // The maximum is 30 characters for every detail field, including the country list.
        r.field->setMaximumWidth(width(30));
        ++row;
    }
    // The country list shows most names whole; its drop-down shows them all.
    m_f.country->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The country list is left out of the 10-character minimum above; instead it sizes from a
    // contents length of 14 characters.
    m_f.country->setMinimumContentsLength(14);
    m_f.qslMgr->setMinimumWidth(width(7));
    m_f.qslMgr->setMaximumWidth(width(12));
    m_f.iota->setFixedWidth(width(6));
    auto* manager = new QHBoxLayout;
    manager->setSpacing(6);
    manager->addWidget(m_f.qslMgr, 1);
    manager->addWidget(label(QStringLiteral("Iota"), m_f.iota));
    manager->addWidget(m_f.iota);
    // `row` is 7 after the loop, so the QSL manager and IOTA take row 7.
    details->addWidget(label(QStringLiteral("Qsl mgr"), m_f.qslMgr), row, 0);
    details->addLayout(manager, row, 1);
    details->setColumnStretch(1, 1);
    // The empty row below takes any extra height, so the detail rows stay packed at the top.
    details->setRowStretch(row + 1, 1);

    // The QSO list with its switches and count; it keeps every column in view.
    auto* switches = new QHBoxLayout;
    switches->addWidget(m_byCountry);
    switches->addWidget(m_listBefore);
    switches->addStretch();
    auto* listLayout = new QVBoxLayout(m_listGroup);
    listLayout->setContentsMargins(2, 2, 2, 2);
    listLayout->addWidget(m_list);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(QStringLiteral("Total qso's found:"), this));
    count->addWidget(m_count);
    count->addStretch();
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addLayout(switches);
    right->addWidget(m_listGroup, 1);
    right->addLayout(count);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    // Room beyond the default size goes to the list; the details have their texts' width.
    middle->addLayout(details, 0);
    middle->addLayout(right, 1);

    // Worked and confirmed marks per band, one line per mode, under the band titles.
    auto* worked = new QGroupBox(QStringLiteral("Worked / Confirmed"), this);
    worked->setObjectName(QStringLiteral("WorkedGroup"));
    auto* workedGrid = new QGridLayout(worked);
    workedGrid->setContentsMargins(6, 2, 6, 2);
    workedGrid->setVerticalSpacing(0);
    auto* header = new TabbedLineLabel(worked);
    header->setObjectName(QStringLiteral("WorkedHeader"));
    // The band titles are tab-separated, like the worked lines set into the same label type below
    // them.
    header->setText(QStringLiteral("160\t80\t40\t30\t20\t17\t15\t12\t10\t 6\t 2"));
    workedGrid->addWidget(header, 0, 1);
    const char* modes[3] = {"CW", "SSB", "RTTY"};
    for (int i = 0; i < 3; ++i) {
        workedGrid->addWidget(new QLabel(QLatin1String(modes[i]), worked), i + 1, 0);
        workedGrid->addWidget(m_worked[i], i + 1, 1);
    }
    // Column 2 is empty; its stretch keeps the mode captions and the lines at their natural
    // widths.
    workedGrid->setColumnStretch(2, 1);

    // The country and distance lines take their longest texts' width, so a full line never
    // pushes the box aside.
    const QFontMetrics fixed(m_countryLine->font());
    // The font is fixed-pitch, so a run of zeros as long as the longest line has that line's
    // width.
    const int lineWidth = fixed.horizontalAdvance(QString(LongestInformationLine(), QLatin1Char('0')));
    m_countryLine->setMinimumWidth(lineWidth);
    m_distanceLine->setMinimumWidth(lineWidth);
    auto* info = new QVBoxLayout;
    info->setSpacing(1);
    info->addWidget(m_countryLine);
    info->addWidget(m_distanceLine);
    info->addStretch();
    auto* lower = new QHBoxLayout;
    lower->setSpacing(8);
    lower->addLayout(info, 1);
    lower->addWidget(worked, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 4, 6, 4);
    main->setSpacing(4);
    main->addLayout(top);
    main->addLayout(middle, 1);
    main->addLayout(lower);

    // The tab order follows the visual order: left column top to bottom, then the list.
    QWidget* order[] = {m_f.date,    m_f.time,   m_f.call,  m_f.sent,     m_f.rcvd,     m_f.freq,
                        m_f.band,    m_f.mode,   m_f.power, m_f.cqZone,   m_f.grid,     m_f.qslSent,
                        m_f.qslRcvd, m_f.name,   m_f.qth,   m_f.address1, m_f.address2, m_f.remarks,
                        m_f.country, m_f.qslMgr, m_f.iota,  m_byCountry,  m_listBefore, m_list};
    // Chains neighbours pairwise: 24 widgets give 23 setTabOrder calls, and the i + 1 bound stops
    // at the last pair.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QAction* CDreloView::Command(const char* objectName, const QString& text, const QKeySequence& key,
                             void (CDreloView::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    // Tool bars show the text without its key.
    action->setIconText(QString(text).remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    action->setShortcut(key);
    // Each open logbook has its own form: the keys act on the form that holds the focus.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A null handler leaves the action unconnected; Actual Time is connected through toggled
    // instead.
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    addAction(action);
    return action;
}

void CDreloView::BuildCommands() {
    m_addAction = Command("AddQsoAction", QStringLiteral("&Add Qso\tF10"), Qt::Key_F10, &CDreloView::OnAdd);
    QAction* clear =
        Command("ClearFormAction", QStringLiteral("&Clear Form\tF3"), Qt::Key_F3, &CDreloView::OnClear);
    QAction* rst =
        Command("SetRstAction", QStringLiteral("S&et Rst to 599/59\tF9"), Qt::Key_F9, &CDreloView::OnSetRst);
    m_actualTimeAction = Command("ActualTimeAction", QStringLiteral("Actual Time\tCtrl+A"),
                                 QKeySequence(Qt::CTRL | Qt::Key_A), nullptr);
    // Checkable, so toggled carries the on or off state to OnActualTimeToggled.
    m_actualTimeAction->setCheckable(true);
    connect(m_actualTimeAction, &QAction::toggled, this, &CDreloView::OnActualTimeToggled);
    QAction* lookup =
        Command("LookupAction", QStringLiteral("&Lookup Qso's\tF6"), Qt::Key_F6, &CDreloView::OnLookup);
    QAction* change =
        Command("ChangeQsoAction", QStringLiteral("C&hange Qso\tF4"), Qt::Key_F4, &CDreloView::OnChange);
    QAction* remove =
        Command("DeleteQsoAction", QStringLiteral("&Delete Qso\tF8"), Qt::Key_F8, &CDreloView::OnDelete);
    QAction* received = Command("QslRcvdAction", QStringLiteral("&Set Qsl Rcvd to Y\tF5"), Qt::Key_F5,
                                &CDreloView::OnQslReceived);
    QAction* sent = Command("QslSentLAction", QStringLiteral("Set Qsl Sent to L\tAlt+L"),
                            QKeySequence(Qt::ALT | Qt::Key_L), &CDreloView::OnQslSentL);
    QAction* markedL = Command("LookupMarkedLAction", QStringLiteral("&Lookup Qso's marked \"L\"\tCtrl+L"),
                               QKeySequence(Qt::CTRL | Qt::Key_L), &CDreloView::OnLookupL);
    QAction* markedD = Command("LookupMarkedDAction", QStringLiteral("Lookup Qso's marked \"D\"\tCtrl+D"),
                               QKeySequence(Qt::CTRL | Qt::Key_D), &CDreloView::OnLookupD);
    QAction* workedBefore = Command("CheckB4Action", QStringLiteral("Check if Qso B4\tCtrl+E"),
                                    QKeySequence(Qt::CTRL | Qt::Key_E), &CDreloView::OnCheckWorkedBefore);
    QAction* callbook = Command("CallbookLookupAction", QStringLiteral("&Callbook lookup\tF2"), Qt::Key_F2,
                                &CDreloView::OnCallbookLookup);
    QAction* envelopes = Command("PrintEnvelopesAction", QStringLiteral("Print Envelopes"), QKeySequence(),
                                 &CDreloView::OnPrintEnvelopes);
    // m_menuCommands is the list TriggerCommand searches and one of the two lists whose keys
    // eventFilter routes. m_rowCommands need a selected row.
    m_menuCommands = {m_addAction, clear,   rst,     m_actualTimeAction, lookup,   change,   remove, received,
                      sent,        markedL, markedD, workedBefore,       callbook, envelopes};
    m_rowCommands = {change, remove, received, sent, envelopes};

    // These two have keys but are not in the menu list; eventFilter still routes their keys ahead
    // of the fields.
    m_keyCommands = {Command("SetNowAction", QStringLiteral("Set date and time now\tAlt+F3"),
                             QKeySequence(Qt::ALT | Qt::Key_F3), &CDreloView::OnSetNow),
                     Command("LatestQsosAction", QStringLiteral("Latest Qso's\tCtrl+F6"),
                             QKeySequence(Qt::CTRL | Qt::Key_F6), &CDreloView::OnLatest)};
}

void CDreloView::Connect() {
    using namespace FormWidgets;
    EntryFields& f = m_model.Fields();
    BindPlainFields(this, f, m_f);
    // Each edit goes to the model first; Show then redraws everything the model may have changed
    // because of it.
    connect(m_f.call, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.CallEdited(text);
        Show();
    });
    connect(m_f.freq, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.FrequencyEdited(text);
        Show();
    });

    connect(m_f.mode, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.ModeSelected(index);
        Show();
    });
    connect(m_f.country, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.CountrySelected(index);
        Show();
    });
    // The model is told while any of these drop-downs is open; OnSetNow goes through
    // SetNowUnlessListOpen.
    for (DropDownList* list : {m_f.mode, m_f.qslSent, m_f.qslRcvd, m_f.country})
        connect(list, &DropDownList::popupOpened, this, [this](bool open) { m_model.SetListOpen(open); });
    connect(m_byCountry, &QCheckBox::toggled, this, [this](bool on) {
        m_model.SetSearchByCountry(on);
        Show();
    });
    connect(m_listBefore, &QCheckBox::toggled, this, [this](bool on) {
        m_model.SetListBefore(on);
        Show();
    });

    // The row commands follow the selection and any reset or removal that can drop it.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDreloView::UpdateCommands);
    connect(&m_model.List(), &QAbstractItemModel::modelReset, this, &CDreloView::UpdateCommands);
    connect(&m_model.List(), &QAbstractItemModel::rowsRemoved, this, &CDreloView::UpdateCommands);
    // Each tick lets the model advance its time and then redraws the form.
    connect(m_clock, &QTimer::timeout, this, [this] {
        m_model.ClockTick();
        Show();
    });

    // Every field sees the form's keys as commands first, as accelerators work.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void CDreloView::Show() {
    using FormWidgets::Show;
    const EntryFields& f = m_model.Fields();
    // Written only when it differs and is valid, so an invalid model date or time leaves the
    // editor's value alone. The blocker keeps this write from coming back as an edit.
    if (m_f.date->date() != f.date && f.date.isValid()) {
        const QSignalBlocker block(m_f.date);
        m_f.date->setDate(f.date);
    }
    if (m_f.time->time() != f.time && f.time.isValid()) {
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
    Show(m_f.cqZone, f.cqZone);
    Show(m_f.grid, f.grid);
    Show(m_f.qslSent, f.qslSent);
    Show(m_f.qslRcvd, f.qslRcvd);
    Show(m_f.name, f.name);
    Show(m_f.qth, f.qth);
    Show(m_f.address1, f.address1);
    Show(m_f.address2, f.address2);
    Show(m_f.remarks, f.remarks);
    Show(m_f.country, f.entity);
    Show(m_f.qslMgr, f.qslMgr);
    Show(m_f.iota, f.iota);
    // Blocked so that setting the boxes does not call SetSearchByCountry or SetListBefore back.
    for (auto [box, on] :
         {std::pair{m_byCountry, m_model.SearchByCountry()}, std::pair{m_listBefore, m_model.ListBefore()}}) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    m_listGroup->setTitle(m_model.ListTitle());
    m_count->setText(m_model.CountText());
    m_countryLine->setText(m_model.CountryLine());
    m_distanceLine->setText(m_model.DistanceLine());
    // value(i) gives an empty line when the model has fewer than three.
    const QStringList& worked = m_model.WorkedLines();
    for (int i = 0; i < 3; ++i)
        m_worked[i]->setText(worked.value(i));
    // The signal fires only when the lines actually change, not on every Show.
    if (worked != m_shownWorked) {
        m_shownWorked = worked;
        Q_EMIT workedLinesChanged(worked);
    }
    // Add depends on the model's CanAdd, which any change to the fields may flip.
    UpdateCommands();
}

void CDreloView::UpdateCommands() {
    m_addAction->setEnabled(m_model.CanAdd());
    const bool selected = SelectedRow() >= 0;
    for (QAction* action : m_rowCommands)
        action->setEnabled(selected);
}

// The list allows a single selection, so the first selected row is the only one; -1 means none.
int CDreloView::SelectedRow() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// In actual-time mode focus goes to the call field; otherwise it goes to the date field.
void CDreloView::FocusAfterEntry() {
    (m_model.ActualTime() ? static_cast<QWidget*>(m_f.call) : m_f.date)->setFocus(Qt::OtherFocusReason);
}

bool CDreloView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys that are commands of the form go to the command, not to the field (Ctrl+A would
        // otherwise select the field's text).
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QList<QAction*>* list : {&m_menuCommands, &m_keyCommands})
            for (QAction* action : *list)
                if (action->isEnabled() && action->shortcut() == key)
                    return true;
        return false;
    }
    // The double-click is consumed so the table does not handle it as well.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        OnListDoubleClick();
        return true;
    }
    if (FieldLeft(event)) {
        if (watched == m_f.call) {
            // The lookup on leaving the call runs only when the call changed, under the wait
            // cursor.
            if (m_model.CallChanged()) {
                WaitCursor wait;
                m_model.LeaveCall();
            }
        } else if (watched == m_f.grid) {
            m_model.LeaveGrid();
        } else if (watched == m_f.iota) {
            m_model.LeaveIota();
        } else {
            // Focus leaving any other field needs no model step and no redraw.
            return false;
        }
        Show();
    }
    // Returns false so the focus-out still reaches the field itself.
    return false;
}

// Enter counts bare or with only the keypad modifier; Shift+Enter or Ctrl+Enter go to QWidget.
// Keys reach here only when no child used them.
void CDreloView::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the form adds the QSO, as the form's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        OnAdd();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CDreloView::OnAdd() {
    const QsoEntryModel::AddResult result = m_model.AddQso();
    // The form is redrawn even when the add fails, so whatever the model changed shows. The signal
    // and focus move happen only on Added.
    Show();
    if (result != QsoEntryModel::AddResult::Added)
        return;
    Q_EMIT qsoAdded(m_model.LastAdded());
    FocusAfterEntry();
}

void CDreloView::OnClear() {
    {
        WaitCursor wait;
        m_model.ClearForm();
        Show();
    }
    FocusAfterEntry();
}

void CDreloView::OnSetRst() {
    m_model.SetDefaultReports();
    Show();
}

void CDreloView::OnActualTimeToggled(bool on) {
    m_model.SetActualTime(on);
    if (on)
        m_clock->start();
    else
        m_clock->stop();
    // The owner is told after the clock has been started or stopped.
    Q_EMIT actualTimeChanged(on);
}

void CDreloView::OnSetNow() {
    m_model.SetNowUnlessListOpen();
    Show();
}

void CDreloView::OnLatest() {
    m_model.ListLatest();
    Show();
}

void CDreloView::OnLookup() {
    WaitCursor wait;
    m_model.Lookup();
    Show();
}

void CDreloView::OnCheckWorkedBefore() {
    m_model.CheckWorkedBefore();
}

void CDreloView::OnLookupL() {
    WaitCursor wait;
    m_model.LookupMarked(kQslSentL);
    Show();
}

void CDreloView::OnLookupD() {
    WaitCursor wait;
    m_model.LookupMarked(kQslSentD);
    Show();
}

void CDreloView::OnChange() {
    const int row = SelectedRow();
    QsoRecord stored;
    // BeginChange fills `stored` with the row's QSO; the dialog opens only when it succeeds.
    if (row < 0 || !m_model.BeginChange(row, &stored))
        return;
    CEditQsoDialog dialog(stored, m_doc, this);
    // A raw pointer to the shared lookups, kept alive by m_lookups while the dialog runs.
    dialog.SetLookups(m_lookups.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The model is told only when the dialog was accepted; Cancel leaves the list and the form as
    // they were.
    m_model.ChangeDone(row);
    Show();
}

void CDreloView::OnDelete() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    const QsoEntryModel::DeleteResult result = m_model.DeleteRow(row);
    Show();
    // Focus moves only when the delete emptied the logbook.
    if (result == QsoEntryModel::DeleteResult::LogbookEmptied)
        FocusAfterEntry();
}

void CDreloView::OnQslReceived() {
    const int row = SelectedRow();
    // The form is redrawn only when the model reports that it changed the row.
    if (row >= 0 && m_model.QslReceivedRow(row))
        Show();
}

void CDreloView::OnQslSentL() {
    const int row = SelectedRow();
    if (row >= 0 && m_model.QslSentToLRow(row))
        Show();
}

void CDreloView::OnPrintEnvelopes() {
    const int row = SelectedRow();
    if (row < 0) {
        m_prompts->Warn(QStringLiteral("No qso selected!  "));
        return;
    }
    const QStringList lines = m_model.EnvelopeAddressRow(row);
    // An empty address means nothing is requested.
    if (!lines.isEmpty())
        Q_EMIT envelopeRequested(lines);
}

void CDreloView::OnListDoubleClick() {
    // A double-click with no selected row warns here instead of opening the change dialog.
    if (SelectedRow() < 0) {
        m_prompts->Warn(QStringLiteral("No qso selected !  "));
        return;
    }
    OnChange();
}

void CDreloView::SetLookups(std::shared_ptr<const EntryLookups> lookups) {
    // The shared pointer is kept so the raw pointer given to the model and the dialogs stays
    // valid.
    m_lookups = std::move(lookups);
    m_model.SetLookups(m_lookups.get());
}

void CDreloView::OnCallbookLookup() {
    // Without lookups, default callbook settings are used and null feedback and progress are
    // passed to the dialog.
    const EntryLookups::CallbookSettings callbook =
        m_lookups ? m_lookups->CurrentCallbook() : EntryLookups::CallbookSettings{};
    CCallbookLookupDialog dialog(callbook.callbook, callbook.drive,
                                 m_lookups ? m_lookups->Feedback() : nullptr,
                                 m_lookups ? m_lookups->Progress() : nullptr, m_model.Fields().call, this);
    dialog.exec();
}

void CDreloView::SetRadioReading(int mode, const QString& frequency) {
    m_model.SetRadioReading(mode, frequency);
    Show();
}

void CDreloView::TakeExternalQso(bool addNow) {
    // Sets the time to now, then runs the call in the field through the same steps as typing it
    // and leaving the field, before the optional add.
    m_model.SetNow();
    m_model.CallEdited(m_f.call->text());
    m_model.LeaveCall();
    Show();
    if (addNow)
        OnAdd();
}

// Going through the action means its enabled state decides. Only m_menuCommands is searched, so
// Set date and time now and Latest Qso's are not found.
void CDreloView::TriggerCommand(const char* objectName) {
    for (QAction* action : m_menuCommands) {
        if (action->objectName() == QLatin1String(objectName)) {
            action->trigger(); // a disabled command does nothing
            return;
        }
    }
}

// This and the other On... wrappers below run their menu command by object name, so a disabled
// command does nothing.
void CDreloView::OnLookupQso() {
    TriggerCommand("LookupAction");
}
void CDreloView::OnChangeQso() {
    TriggerCommand("ChangeQsoAction");
}
void CDreloView::OnDeleteQso() {
    TriggerCommand("DeleteQsoAction");
}
void CDreloView::OnSetQslRcvd() {
    TriggerCommand("QslRcvdAction");
}
void CDreloView::StationSettingsChanged() {
    // The model takes the new station settings, and the form is redrawn with them.
    m_model.StationSettingsChanged();
    Show();
}

void CDreloView::OnClearForm() {
    TriggerCommand("ClearFormAction");
}
void CDreloView::OnAddQso() {
    TriggerCommand("AddQsoAction");
}
void CDreloView::OnActualTime() {
    TriggerCommand("ActualTimeAction");
}
