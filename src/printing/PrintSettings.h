#pragma once
#include "printing/Envelope.h"
#include "printing/LabelPrintSettings.h"

#include <array>

struct SetupEnvelope;
struct SetupLabels;

// The printing layouts as the setup sheet keeps them: the label sheet with the own call, and an
// envelope for five address lines (name, two address lines, place, country). The envelope's
// fonts are the window's to set.
LabelPrintSettings MakeLabelPrintSettings(const SetupLabels& labels, const QString& ownCall);
Envelope MakeEnvelope(const SetupEnvelope& setup, const std::array<QString, 5>& addressLines);
