#include "controls/ControlArt.h"

namespace vx {

namespace {

const QImage& pick(const QImage& single, const QImage& twice, qreal ratio)
{
    return ControlArt::wantsDouble(ratio) && !twice.isNull() ? twice : single;
}

} // namespace

ControlArt::ControlArt(Pictures& pictures)
    : m_pictures(pictures)
{
    if (m_pictures.Vortalux_Knob_SM.isNull())
        m_pictures.InitPics();
}

const QImage& ControlArt::picture(PictureId id, qreal ratio) const
{
    return pick(m_pictures.picture(id), m_pictures.picture2x(id), ratio);
}

const QImage& ControlArt::background(bool arc, qreal ratio) const
{
    return picture(arc ? PictureId::arcBack : PictureId::vxBack, ratio);
}

const QImage& ControlArt::knobSmall(qreal ratio) const
{
    return pick(m_pictures.Vortalux_Knob_SM, m_pictures.twice.Vortalux_Knob_SM, ratio);
}

const QImage& ControlArt::knobLarge(qreal ratio) const
{
    return pick(m_pictures.Vortalux_Knob_LG, m_pictures.twice.Vortalux_Knob_LG, ratio);
}

const QImage& ControlArt::knobEffect(qreal ratio) const
{
    return pick(m_pictures.Vortalux_Knob_FX_Filmstrip, m_pictures.twice.Vortalux_Knob_FX_Filmstrip, ratio);
}

const QImage& ControlArt::lampH(bool lit, qreal ratio) const
{
    return lit ? pick(m_pictures.LED_v_x_h_ON, m_pictures.twice.LED_v_x_h_ON, ratio)
               : pick(m_pictures.LED_v_x_h_OFF, m_pictures.twice.LED_v_x_h_OFF, ratio);
}

const QImage& ControlArt::lampV(bool lit, qreal ratio) const
{
    return lit ? pick(m_pictures.LED_v_x_v_ON, m_pictures.twice.LED_v_x_v_ON, ratio)
               : pick(m_pictures.LED_v_x_v_OFF, m_pictures.twice.LED_v_x_v_OFF, ratio);
}

const QImage& ControlArt::selector(qreal ratio) const
{
    return pick(m_pictures.FX_selImg, m_pictures.twice.FX_selImg, ratio);
}

} // namespace vx
