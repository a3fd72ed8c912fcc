// The built page served on 127.0.0.1, with a configuration server's answers beside it, recording
// every request it gets.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.wav': 'audio/wav',
};

// An answer that never comes: the request is held open until the server closes.
export const SILENT = Symbol('silent');

// Starts a server for the page in folder. answers maps a request path to a body the server sends
// instead of a file: a text is JSON (the manifests, the lists), a Buffer a picture, SILENT nothing at
// all. Resolves to { origin, requests, close() }.
export function servePage(folder, answers = {}) {
  const root = fs.realpathSync(folder);
  const requests = [];
  const server = http.createServer((request, response) => {
    const address = new URL(request.url, 'http://127.0.0.1');
    requests.push(address.pathname);
    if (answers[address.pathname] === SILENT) {
      return;
    }
    if (Object.hasOwn(answers, address.pathname)) {
      const body = answers[address.pathname];
      response.writeHead(200, { 'Content-Type': Buffer.isBuffer(body) ? 'image/png' : 'application/json' });
      response.end(body);
      return;
    }
    sendFile(root, decodeURIComponent(address.pathname), response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve({
        origin: `http://127.0.0.1:${server.address().port}`,
        requests,
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}

// Only files inside root are served: the path is resolved first, links included, and checked.
function sendFile(root, requested, response) {
  let file;
  try {
    file = fs.realpathSync(path.join(root, requested === '/' ? 'index.html' : requested));
  } catch {
    file = null;
  }
  if (!file || !file.startsWith(root + path.sep) || !fs.statSync(file).isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found');
    return;
  }
  response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(response);
}
