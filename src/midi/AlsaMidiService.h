#pragma once
// The MIDI service on the ALSA sequencer.
//
// Input arrives in the Qt event loop: a QSocketNotifier watches the
// sequencer's poll descriptors, and each event read becomes a packet list of
// one packet for the input port it was addressed to (AlsaEventCodec: exclusive
// pieces unchanged, other messages whole with their status byte). The output
// port is not subscribable by others; every send names its destination.
// System announcements (clients and ports coming and going) reach the
// endpoints-changed handler once per event-loop turn.
//
// When the sequencer cannot be opened (no /dev/snd/seq, as on build
// machines) openClient answers false and the service stays inert. ALSA's own
// error printing goes to the "vx.midi.alsa" logging category, not stderr.

#include "midi/AlsaEventCodec.h"
#include "midi/EndpointsChangedNotice.h"
#include "midi/MidiService.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace vx {

class AlsaMidiService : public QObject, public MidiService {
    Q_OBJECT
public:
    // The sequencer to open; "default" is the system's.
    explicit AlsaMidiService(QString sequencerName = QStringLiteral("default"),
                             QObject* parent = nullptr);
    ~AlsaMidiService() override;

    bool openClient(const QString& name) override;
    void closeClient() override;
    bool hasClient() const override { return m_seq != nullptr; }
    bool createOutputPort(const QString& name) override;
    MidiInputPortId createInputPort(const QString& name, ReadHandler handler) override;
    int sourceCount() const override;
    int destinationCount() const override;
    MidiEndpointInfo source(int index) const override;
    MidiEndpointInfo destination(int index) const override;
    bool connectSource(MidiInputPortId port, MidiEndpointRef source) override;
    void disconnectSource(MidiInputPortId port, MidiEndpointRef source) override;
    bool send(MidiEndpointRef destination, const MidiPacketList& packets) override;
    void setEndpointsChangedHandler(ChangeHandler handler) override;

private:
    struct SeqCloser {
        void operator()(snd_seq_t* seq) const { snd_seq_close(seq); }
    };
    struct InputPort {
        int alsaPort = -1;
        ReadHandler handler;
    };

    std::vector<MidiEndpointInfo> listEndpoints(bool sources) const;
    void readEvents();

    QString m_sequencerName;
    std::unique_ptr<snd_seq_t, SeqCloser> m_seq;
    int m_clientId = -1;
    int m_outPort = -1;
    int m_announcePort = -1;
    std::vector<InputPort> m_inputs;
    std::vector<QSocketNotifier*> m_notifiers;
    alsa::EventCodec m_codec;
    MidiInputGate m_gate;
    EndpointsChangedNotice m_changeNotice{this};
};

} // namespace vx
