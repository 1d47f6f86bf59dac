// A server for the tests: node peer.js http|https PORT. It prints its port, then one line for all that it sees.
const fs = require('fs');
const { Server } = require('socket.io');

const [scheme, port] = process.argv.slice(2);
const say = (line) => fs.writeSync(1, line + '\n');

const routes = {
  '/api/me': (response) => response.end('{"balance":12.5}'),
  '/api/drop': (response) => response.socket.destroy(),
  '/api/hang': () => {},
  '/api/redirect': (response) => response.writeHead(307, { Location: '/api/me' }).end(),
  '/api/huge': (response) => response.end(' '.repeat(5 << 20) + '{}'),
  '/api/cut': (response) => {
    response.writeHead(200, { 'Content-Length': 100 }).write('{}', () => response.socket.destroy());
  },
};

function onRequest(request, response) {
  const chunks = [];
  request.on('data', (chunk) => chunks.push(chunk));
  request.on('end', () => {
    say([request.method, request.url, request.headers.authorization, Buffer.concat(chunks)].join(' ').trim());
    routes[request.url](response);
  });
}

const options = scheme === 'https' ? { key: fs.readFileSync('key.pem'), cert: fs.readFileSync('certificate.pem') } : {};
const server = require(scheme).createServer(options, onRequest);
const io = new Server(server, { transports: ['websocket'], pingInterval: 200, pingTimeout: 1500 });

io.use((socket, next) => {
  const { token } = socket.handshake.auth;
  say(`handshake ${token}`);
  next(token === 'good' ? undefined : new Error('bad token'));
});

io.on('connection', (socket) => {
  socket.conn.on('heartbeat', () => say('pong'));
  socket.on('disconnect', (reason) => say(reason));
  socket.on('room:leave', (...values) => say(`leave with ${values.length} arguments`));
  socket.on('room:join', ({ gameId }) => {
    say(`join ${gameId}`);
    if (gameId === 'huge') socket.emit('chat', ' '.repeat(2 << 20));
    socket.emit('chat', 'unknown to the client');
    socket.emit('round:payout', { gameId, amount: 999, picture: Buffer.from([1, 2, 3]) });
    socket.emit('round:result', { gameId, roundNumber: 7, outcome: { value: '17' }, history: [] });
    socket.emit('round:payout', { gameId, roundNumber: 7, amount: 360 });
    socket.emit('round:started', { gameId, roundNumber: 8 });
  });
});

server.listen(Number(port), '127.0.0.1', () => say(server.address().port));

// However the test ends, this process goes with it.
process.stdin.on('end', () => process.exit()).resume();
