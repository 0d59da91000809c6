#!/usr/bin/env node
// Renders the game's sound effects from their parameter files (content/sounds/*.json) to 16-bit mono WAV files.
//
//   node render-sfx.js OUT_DIR FILE.json...
//
// A file holds one parameter set, or "parts": several sets, each starting "at" a time in seconds, mixed together
// (for jingles). Every value is 0 to 1, those marked signed -1 to 1; a key nobody reads is an error.
"use strict";

const fs = require("fs");
const path = require("path");

const SAMPLE_RATE = 44100;
const PEAK_LIMIT = 0.89;  // -1 dBFS

function loadSynth() {
  const dirs = [process.env.HM_NPM_DIR, path.join(__dirname, "..", "..", "build", "deps", "npm")].filter(Boolean);
  for (const dir of dirs) {
    const candidate = path.join(dir, "node_modules", "jsfxr");
    if (fs.existsSync(candidate)) return require(candidate);
  }
  throw new Error("the jsfxr data package is not installed (run scripts/setup)");
}

const WAVES = { square: 0, sawtooth: 1, sine: 2, noise: 3 };

// Our names, grouped as the designer thinks of them, and the synthesiser's parameter each one sets.
const GROUPS = {
  envelope: { attack: "p_env_attack", sustain: "p_env_sustain", punch: "p_env_punch", decay: "p_env_decay" },
  frequency: { start: "p_base_freq", min: "p_freq_limit", slide: "p_freq_ramp", deltaSlide: "p_freq_dramp" },
  vibrato: { depth: "p_vib_strength", speed: "p_vib_speed" },
  arpeggio: { change: "p_arp_mod", speed: "p_arp_speed" },
  duty: { start: "p_duty", sweep: "p_duty_ramp" },
  phaser: { offset: "p_pha_offset", sweep: "p_pha_ramp" },
  lowPass: { cutoff: "p_lpf_freq", sweep: "p_lpf_ramp", resonance: "p_lpf_resonance" },
  highPass: { cutoff: "p_hpf_freq", sweep: "p_hpf_ramp" },
};
const SIGNED = new Set(["p_freq_ramp", "p_freq_dramp", "p_arp_mod", "p_duty_ramp", "p_pha_offset", "p_pha_ramp",
  "p_lpf_ramp", "p_hpf_ramp"]);

function fail(where, message) {
  throw new Error(`${where}: ${message}`);
}

function number(where, value, signed) {
  const low = signed ? -1 : 0;
  if (typeof value !== "number" || !(value >= low && value <= 1)) fail(where, `must be a number from ${low} to 1`);
  return value;
}

// Turns one of our parameter sets into the synthesiser's parameters.
function toParams(sfxr, set, where) {
  const params = new sfxr.Params();
  params.sample_rate = SAMPLE_RATE;
  params.sample_size = 16;
  for (const [key, value] of Object.entries(set)) {
    if (key === "at") continue;
    if (key === "wave") {
      if (!(value in WAVES)) fail(`${where}.wave`, `must be one of ${Object.keys(WAVES).join(", ")}`);
      params.wave_type = WAVES[value];
    } else if (key === "repeat") {
      params.p_repeat_speed = number(`${where}.repeat`, value, false);
    } else if (key === "volume") {
      params.sound_vol = number(`${where}.volume`, value, false);
    } else if (key in GROUPS) {
      if (typeof value !== "object" || value === null) fail(`${where}.${key}`, "must be an object");
      for (const [name, v] of Object.entries(value)) {
        const target = GROUPS[key][name];
        if (!target) fail(`${where}.${key}.${name}`, "is not a parameter");
        params[target] = number(`${where}.${key}.${name}`, v, SIGNED.has(target));
      }
    } else {
      fail(`${where}.${key}`, "is not a parameter");
    }
  }
  if (!("wave" in set)) fail(where, "needs a wave");
  return params;
}

// The synthesiser's noise draws from Math.random; a seed per file keeps every build's sounds the same.
function seeded(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function hash(text) {
  let h = 2166136261;
  for (const c of text) h = Math.imul(h ^ c.charCodeAt(0), 16777619);
  return h >>> 0;
}

// Returns the samples (floats, -1 to 1) of a parameter file's contents.
function render(sfxr, description, name) {
  const random = Math.random;
  Math.random = seeded(hash(name));
  try {
    const sets = description.parts ?? [description];
    if (description.parts) {
      for (const key of Object.keys(description)) if (key !== "parts") fail(`${name}.${key}`, "is not a parameter");
      if (!Array.isArray(sets) || sets.length === 0) fail(`${name}.parts`, "must be a list of parameter sets");
    }
    let mix = [];
    sets.forEach((set, i) => {
      const where = description.parts ? `${name}.parts[${i}]` : name;
      const at = set.at ?? 0;
      if (typeof at !== "number" || at < 0 || at > 10) fail(`${where}.at`, "must be 0 to 10 seconds");
      const samples = new sfxr.SoundEffect(toParams(sfxr, set, where)).getRawBuffer().normalized;
      const offset = Math.round(at * SAMPLE_RATE);
      if (mix.length < offset + samples.length) mix = mix.concat(new Array(offset + samples.length - mix.length).fill(0));
      samples.forEach((s, k) => { mix[offset + k] += s; });
    });
    // Filters with resonance and overlapping parts can exceed full scale; such a mix is brought down to 1 dB
    // below it instead of being clipped.
    const peak = mix.reduce((m, s) => Math.max(m, Math.abs(s)), 0);
    if (peak > PEAK_LIMIT) mix = mix.map((s) => (s * PEAK_LIMIT) / peak);
    return mix;
  } finally {
    Math.random = random;
  }
}

function wav(samples) {
  const data = Buffer.alloc(samples.length * 2);
  samples.forEach((s, i) => data.writeInt16LE(Math.max(-32768, Math.min(32767, Math.round(s * 32767))), i * 2));
  const header = Buffer.alloc(44);
  header.write("RIFF", 0);
  header.writeUInt32LE(36 + data.length, 4);
  header.write("WAVEfmt ", 8);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);
  header.writeUInt16LE(1, 22);
  header.writeUInt32LE(SAMPLE_RATE, 24);
  header.writeUInt32LE(SAMPLE_RATE * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write("data", 36);
  header.writeUInt32LE(data.length, 40);
  return Buffer.concat([header, data]);
}

function main(args) {
  if (args.length < 2) {
    console.error("usage: render-sfx.js OUT_DIR FILE.json...");
    return 2;
  }
  const sfxr = loadSynth();
  const [outDir, ...files] = args;
  fs.mkdirSync(outDir, { recursive: true });
  for (const file of files) {
    const name = path.basename(file, ".json");
    try {
      const samples = render(sfxr, JSON.parse(fs.readFileSync(file, "utf8")), name);
      fs.writeFileSync(path.join(outDir, `${name}.wav`), wav(samples));
    } catch (e) {
      console.error(`${file}: ${e.message}`);
      return 1;
    }
  }
  return 0;
}

module.exports = { render, wav, loadSynth, SAMPLE_RATE };
if (require.main === module) process.exitCode = main(process.argv.slice(2));
