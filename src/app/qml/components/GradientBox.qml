import QtQuick

// A rounded box filled with a diagonal two-colour gradient (top left to bottom right), which a
// Rectangle's gradient cannot draw.
Canvas {
    id: box

    property color startColor: "#64748B"
    property color endColor: "#475569"
    property real radius: 12
    // Only the top corners are rounded, for a picture above a caption.
    property bool roundTopOnly: false

    onStartColorChanged: requestPaint()
    onEndColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const r = Math.min(radius, width / 2, height / 2);
        const b = roundTopOnly ? 0 : r;
        ctx.beginPath();
        ctx.moveTo(r, 0);
        ctx.lineTo(width - r, 0);
        ctx.arcTo(width, 0, width, r, r);
        ctx.lineTo(width, height - b);
        ctx.arcTo(width, height, width - b, height, b);
        ctx.lineTo(b, height);
        ctx.arcTo(0, height, 0, height - b, b);
        ctx.lineTo(0, r);
        ctx.arcTo(0, 0, r, 0, r);
        ctx.closePath();
        const gradient = ctx.createLinearGradient(0, 0, width, height);
        gradient.addColorStop(0, startColor);
        gradient.addColorStop(1, endColor);
        ctx.fillStyle = gradient;
        ctx.fill();
    }
}
