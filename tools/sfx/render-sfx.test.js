// Checks the effect renderer on small parameter sets: the length follows the envelope, the sound is not silent,
// jingles mix their parts at their times, and faulty parameters are refused by name.
"use strict";

const test = require("node:test");
const assert = require("node:assert");
const { render, wav, loadSynth, SAMPLE_RATE } = require("./render-sfx.js");

const synth = loadSynth();

function rms(samples) {
  return Math.sqrt(samples.reduce((sum, s) => sum + s * s, 0) / samples.length);
}

test("the length follows the envelope and the sound is not silent", () => {
  // Stage lengths are the squares of the settings times 100000 samples: 0.2 -> 4000, 0.3 -> 9000, 0.1 -> 1000.
  const samples = render(synth, { wave: "square", envelope: { attack: 0.2, sustain: 0.3, decay: 0.1 } }, "blip");
  assert.ok(Math.abs(samples.length - 14000) <= 3, `length ${samples.length}`);
  assert.ok(rms(samples) > 0.05, `rms ${rms(samples)}`);
  assert.ok(Math.max(...samples.map(Math.abs)) <= 0.89 + 1e-9);
});

test("the same file renders the same noise every time", () => {
  const set = { wave: "noise", envelope: { sustain: 0.2, decay: 0.2 } };
  assert.deepStrictEqual(render(synth, set, "hiss"), render(synth, set, "hiss"));
});

test("parts start at their times and are mixed", () => {
  const part = { wave: "sine", envelope: { sustain: 0.1, decay: 0.1 } };  // 2000 samples
  const samples = render(synth, { parts: [part, { ...part, at: 0.5 }] }, "two");
  const half = 0.5 * SAMPLE_RATE;
  assert.ok(Math.abs(samples.length - (half + 2000)) <= 3, `length ${samples.length}`);
  assert.strictEqual(rms(samples.slice(3000, half - 10)), 0);
  assert.ok(rms(samples.slice(half, half + 1500)) > 0.05);
});

test("faulty parameters are refused by name", () => {
  const cases = [
    [{ envelope: { sustain: 0.1 } }, /needs a wave/],
    [{ wave: "triangle" }, /blip.wave: must be one of/],
    [{ wave: "sine", colour: 1 }, /blip.colour: is not a parameter/],
    [{ wave: "sine", envelope: { hold: 1 } }, /blip.envelope.hold: is not a parameter/],
    [{ wave: "sine", envelope: { decay: 1.5 } }, /blip.envelope.decay: must be a number from 0 to 1/],
    [{ wave: "sine", frequency: { start: -0.2 } }, /blip.frequency.start: must be a number from 0 to 1/],
    [{ wave: "sine", frequency: { slide: -1.2 } }, /blip.frequency.slide: must be a number from -1 to 1/],
    [{ parts: [] }, /blip.parts: must be a list/],
    [{ parts: [{ wave: "sine", at: -1 }] }, /blip.parts\[0\].at: must be 0 to 10 seconds/],
    [{ parts: [{ wave: "sine" }], volume: 1 }, /blip.volume: is not a parameter/],
  ];
  for (const [set, message] of cases) assert.throws(() => render(synth, set, "blip"), message);
});

test("the file is 16-bit mono PCM at the rendering rate", () => {
  const file = wav([0, 0.5, -1]);
  assert.strictEqual(file.toString("ascii", 0, 4), "RIFF");
  assert.strictEqual(file.readUInt16LE(22), 1);
  assert.strictEqual(file.readUInt32LE(24), SAMPLE_RATE);
  assert.strictEqual(file.readUInt32LE(40), 6);
  assert.strictEqual(file.readInt16LE(46), 16384);
  assert.strictEqual(file.readInt16LE(48), -32767);
});
