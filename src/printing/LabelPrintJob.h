#pragma once
#include "printing/LabelEntry.h"
#include "printing/LabelPrintSettings.h"
#include "printing/LabelSheet.h"
#include "qsldesign/QslDesignObject.h"

#include <QList>
#include <QString>
#include <vector>

class CDreloDbSet;
class QPainter;
class QPaintDevice;

// The message shown when the design file cannot be read.
inline constexpr const char* kMissingDesignFileText = "Could not find selected design file...\n";

// Cards or labels ready to print: the design, the labels in printing order and the sheets.
class LabelPrintJob {
public:
    enum class Status { Ready, MissingDesign, NoLabels };

    // Reads the design file (a relative name is found in baseFolder), then collects and sorts the
    // labels for the QSOs marked as the settings say.
    static LabelPrintJob Prepare(CDreloDbSet& set, const LabelPrintSettings& settings,
                                 const QString& baseFolder);
    // A job over labels collected elsewhere (sorted already) and a design.
    LabelPrintJob(const LabelPrintSettings& settings, QList<QslDesignObject> design,
                  std::vector<LabelEntry> labels);

    Status GetStatus() const { return m_status; }
    const LabelPrintSettings& Settings() const { return m_settings; }
    const QList<QslDesignObject>& Design() const { return m_design; }
    const std::vector<LabelEntry>& Labels() const { return m_labels; }
    const LabelSheet& Sheet() const { return m_sheet; }
    int PageCount() const { return m_sheet.PageCount(m_labels.size()); }

    // Draws page (from 0) on a device whose printable area starts at the painter's origin and is
    // the device's width and height; lengths follow the device's resolution.
    void PaintPage(QPainter& painter, const QPaintDevice& device, int page) const;

private:
    LabelPrintJob(const LabelPrintSettings& settings, Status status);
    LabelPrintSettings m_settings;
    LabelSheet m_sheet;
    Status m_status = Status::Ready;
    QList<QslDesignObject> m_design;
    std::vector<LabelEntry> m_labels;
};
