#include "controls/ControlArt.h"

namespace vx {

ControlArt::ControlArt(Pictures& pictures)
    : m_pictures(pictures)
{
}

const QImage& ControlArt::picture(PictureId id, qreal ratio) const
{
    // Only the density drawn is decoded.
    if (wantsDouble(ratio)) {
        const QImage& twice = m_pictures.picture2x(id);
        if (!twice.isNull())
            return twice;
    }
    return m_pictures.picture(id);
}

const QImage& ControlArt::background(bool arc, qreal ratio) const
{
    return picture(arc ? PictureId::arcBack : PictureId::vxBack, ratio);
}

const QImage& ControlArt::startUp(QImage Pictures::Twice::*twice, QImage Pictures::*single, qreal ratio) const
{
    // Only the density drawn is built.
    if (wantsDouble(ratio)) {
        const QImage& picture = m_pictures.twice().*twice;
        if (!picture.isNull())
            return picture;
    }
    m_pictures.ensureSingle();
    return m_pictures.*single;
}

const QImage& ControlArt::knobSmall(qreal ratio) const
{
    return startUp(&Pictures::Twice::Vortalux_Knob_SM, &Pictures::Vortalux_Knob_SM, ratio);
}

const QImage& ControlArt::knobLarge(qreal ratio) const
{
    return startUp(&Pictures::Twice::Vortalux_Knob_LG, &Pictures::Vortalux_Knob_LG, ratio);
}

const QImage& ControlArt::knobEffect(qreal ratio) const
{
    return startUp(&Pictures::Twice::Vortalux_Knob_FX_Filmstrip, &Pictures::Vortalux_Knob_FX_Filmstrip, ratio);
}

const QImage& ControlArt::lampH(bool lit, qreal ratio) const
{
    return lit ? startUp(&Pictures::Twice::LED_v_x_h_ON, &Pictures::LED_v_x_h_ON, ratio)
               : startUp(&Pictures::Twice::LED_v_x_h_OFF, &Pictures::LED_v_x_h_OFF, ratio);
}

const QImage& ControlArt::lampV(bool lit, qreal ratio) const
{
    return lit ? startUp(&Pictures::Twice::LED_v_x_v_ON, &Pictures::LED_v_x_v_ON, ratio)
               : startUp(&Pictures::Twice::LED_v_x_v_OFF, &Pictures::LED_v_x_v_OFF, ratio);
}

const QImage& ControlArt::selector(qreal ratio) const
{
    return startUp(&Pictures::Twice::FX_selImg, &Pictures::FX_selImg, ratio);
}

} // namespace vx
