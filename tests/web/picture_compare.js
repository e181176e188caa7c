// Compares two PNG pictures inside the page (the browser decodes them), pixel by pixel.
"use strict";

// A channel this far apart counts the pixel as different: antialiasing and colour rounding stay below it.
const kChannelTolerance = 48;

// The share of pixels that differ (0..1) within `region` ({x, y, width, height}, default everything, in
// the first picture's pixels; the second is scaled to the first's size), and a PNG marking them in red.
async function comparePictures(page, first, second, region) {
  const result = await page.evaluate(
    async ({ a, b, area, tolerance }) => {
      const decode = async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        return createImageBitmap(new Blob([bytes], { type: "image/png" }));
      };
      const [one, two] = await Promise.all([decode(a), decode(b)]);
      const width = one.width;
      const height = one.height;
      const pixels = (picture) => {
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext("2d");
        context.drawImage(picture, 0, 0, width, height);
        return context.getImageData(0, 0, width, height).data;
      };
      const p = pixels(one);
      const q = pixels(two);
      const box = area || { x: 0, y: 0, width, height };
      const marks = new OffscreenCanvas(width, height);
      const markContext = marks.getContext("2d");
      markContext.drawImage(one, 0, 0);
      markContext.fillStyle = "red";
      let differing = 0;
      for (let y = box.y; y < box.y + box.height; ++y) {
        for (let x = box.x; x < box.x + box.width; ++x) {
          const i = (y * width + x) * 4;
          const far = Math.max(Math.abs(p[i] - q[i]), Math.abs(p[i + 1] - q[i + 1]), Math.abs(p[i + 2] - q[i + 2]));
          if (far > tolerance) {
            ++differing;
            markContext.fillRect(x, y, 1, 1);
          }
        }
      }
      const blob = await marks.convertToBlob({ type: "image/png" });
      const buffer = new Uint8Array(await blob.arrayBuffer());
      let binary = "";
      for (const byte of buffer) binary += String.fromCharCode(byte);
      return { differing: differing / (box.width * box.height), diff: btoa(binary) };
    },
    { a: first.toString("base64"), b: second.toString("base64"), area: region || null, tolerance: kChannelTolerance },
  );
  return { differing: result.differing, diff: Buffer.from(result.diff, "base64") };
}

module.exports = { comparePictures };
