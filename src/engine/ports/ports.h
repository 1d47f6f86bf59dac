// Everything that the engine needs from the world outside. Whoever makes the engine owns the ports.
#pragma once

namespace baize {

class ClockPort;
class DevicePort;
class DisplayPort;
class HttpPort;
class LocationPort;
class LogPort;
class PainterPort;
class SecretsPort;
class SettingsPort;
class SoundPort;
class WebSocketPort;

struct Ports {
  ClockPort& Clock;
  DevicePort& Device;
  DisplayPort& Display;
  HttpPort& Http;
  LocationPort& Location;
  LogPort& Log;
  PainterPort& Painter;
  SecretsPort& Secrets;
  SettingsPort& Settings;
  SoundPort& Sound;
  WebSocketPort& WebSockets;
};

}  // namespace baize
