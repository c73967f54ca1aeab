#include "printing/PrintSettings.h"
#include "settings/SetupEnvelope.h"
#include "settings/SetupLabels.h"

LabelPrintSettings MakeLabelPrintSettings(const SetupLabels& labels, const QString& ownCall) {
    LabelPrintSettings s;
    s.labelWidth = labels.breedteLabel;
    s.labelHeight = labels.hoogteLabel;
    s.horizontalSpace = labels.breedteTussenLabels;
    s.verticalSpace = labels.hoogteTussenLabels;
    s.offsetLeft = labels.margeLinks;
    s.offsetTop = labels.margeBoven;
    s.columns = labels.aantalLabelsKolom;
    s.rows = labels.aantalLabelsRij;
    s.firstLabel = labels.eersteLabel;
    s.qsosPerLabel = labels.aantalQsoPerLabel;
    s.outline = labels.rectLabel;
    s.markedAs = labels.labelLofD == 1 ? 3 : 0;
    s.designFile = labels.naamLabelFile;
    s.text.ownCall = ownCall;
    s.text.thanks = labels.thanks;
    s.text.please = labels.please;
    s.text.dateFormat = labels.dateFormat;
    s.text.zeroWithSlash = labels.nulMetStreep;
    return s;
}

Envelope MakeEnvelope(const SetupEnvelope& setup, const std::array<QString, 5>& addressLines) {
    Envelope e;
    e.width = setup.breedteEnvelop;
    e.height = setup.hoogteEnvelop;
    e.margin = setup.margeEnvelop;
    e.showSender = setup.showSender;
    e.sender.lines = {setup.naam, setup.adres1, setup.adres2, setup.plaats, setup.land};
    e.sender.left = setup.vanLinks;
    e.sender.top = setup.vanBoven;
    e.sender.lineHeight = setup.regelHoogte;
    e.address.lines = addressLines;
    e.address.left = setup.vanLinksAdres;
    e.address.top = setup.vanBovenAdres;
    e.address.lineHeight = setup.regelHoogteAdres;
    return e;
}
